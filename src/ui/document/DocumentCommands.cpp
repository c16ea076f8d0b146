/*
 * Runs the document commands against DocumentSession and DocumentView. New, Open and the program's
 * end first close the open document, and closing may ask to save it. Reading and writing use the
 * core file-format functions, and each path ends with startAfresh() or fileWritten(), so the undo
 * history and the modified flag follow the document. save() returns nothing, so saveDone_ carries
 * its outcome out to close(), saveFirst() and Save As. setDialogs() must have run before any
 * command that opens a dialog.
 */
#include "ui/document/DocumentCommands.h"

#include "core/fileformat/BackupCopies.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"
#include "ui/document/DocumentView.h"
#include "ui/document/TFormLocation.h"
#include "ui/document/TFormOpcionesDePrograma.h"
#include "ui/document/TFormPropiedades.h"
#include "ui/document/TFormRecursos.h"
#include "ui/document/TFormSaveOptions.h"
#include "ui/platform/FileDialogService.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/ProgramSettings.h"
#include "ui/platform/QtText.h"

#include <QFileInfo>

namespace dorva::ui {
namespace {

const std::string kCannotWrite = "No se puede abrir el archivo";
const Message kBadExtension{"Extensión de archivo no válida", kTitleWarning, MessageIcon::Warning, MessageButtons::Ok};
const Message kAskSave{"Se cerrará el archivo actual.\nDesea guardar?", kTitleWarning, MessageIcon::Question,
                       MessageButtons::YesNoCancel};
const Message kLinkBusy{"Comunicación con QX4100 en curso\nno se puede finalizar la aplicación", kTitleWarning,
                        MessageIcon::Error, MessageButtons::Ok};

} // namespace

DocumentCommands::DocumentCommands(DocumentSession& session, Services& services, DocumentView& view)
    : session_(session), services_(services), view_(view) {}

void DocumentCommands::show(const Message& message) { services_.messages.show(message); }

void DocumentCommands::newDocument() {
    // close() is false when the user cancels or the save fails; New is then dropped and the open
    // document stays.
    if (session_.isOpen() && !close()) return;
    session_.setName(kNewDocumentName);
    session_.kind = DocumentKind::Configuration;
    session_.resetToDefaults();
    // When the dialog is cancelled this is empty, and fillNew keeps the location that
    // resetToDefaults left.
    const auto location = dialogs_.location->ask();
    // A new document starts with no board fitted unless the dialog fits some.
    const FittedBoards boards = dialogs_.recursos->ask(FittedBoards{}).value_or(FittedBoards{});
    session_.fillNew(location, boards);
    // Properties stays off because a new document has no system information read from a file.
    view_.showDocumentLook(true);
    view_.setPropertiesEnabled(false);
    // This comes last, after fillNew, so the history starts from the filled document; a new
    // document always counts as modified.
    session_.startAfresh();
}

FileRequest DocumentCommands::openRequest() const {
    return FileRequest{.title = {},
                       .folder = workingFolder_,
                       .filters = {toQ(kFilterConfiguration), toQ(kFilterReadBack)},
                       .suffixes = {"qx2", "qxc"},
                       .proposedName = {},
                       .confirmOverwrite = false};
}

void DocumentCommands::open() {
    if (session_.isOpen() && !close()) return;
    const auto choice = services_.files.openFile(openRequest());
    if (!choice) return;
    // Filter index 2, the read-back filter, opens as ReadBack; any other index opens as
    // Configuration.
    openPath(toStd(choice->path), choice->filterIndex == 2 ? DocumentKind::ReadBack : DocumentKind::Configuration);
}

void DocumentCommands::openPath(const std::string& path, DocumentKind kind) {
    // When called from open(), close() has already run and the document is no longer open, so
    // nothing is asked twice.
    if (session_.isOpen() && !close()) return;
    const OpenedFile file = loadConfigurationFile(session_.document().variant(), path);
    if (file.result != OpenResult::Opened) {
        // Emptying the name leaves no document open after a failed open.
        session_.setName({});
        show(notOpenedMessage(file, path));
        return;
    }
    // The feedback below calls readingStep() once per line, so the bar fills to the line count
    // given here.
    view_.beginReading(static_cast<int>(file.lines.size()));
    // read() expects the reset document.
    session_.resetToDefaults();
    view_.setPropertiesEnabled(false);
    bool hasInformation = false;
    // What reading reports, the rebuilds' decoding included, is shown in one window once it is done.
    const ReadingMessages messages = services_.messages.gather([&] {
        hasInformation =
            session_.read(file, path, ReadFeedback{services_.messages.sink(), [this] { view_.readingStep(); }, {}});
    });
    session_.setName(path);
    session_.kind = kind;
    view_.showDocumentLook(true);
    view_.setPropertiesEnabled(hasInformation);
    view_.endReading();
    // This runs after the name is set, so the modified comparison reads the file just opened.
    session_.startAfresh();
    if (!messages.empty()) services_.messages.showReadingMessages(messages);
    // The handler hears only paths that opened.
    if (fileUsed_) fileUsed_(path);
}

std::optional<RemoteAccess> DocumentCommands::askSaveOptions() {
    return dialogs_.saveOptions->ask(session_.document().remoteAccess);
}

std::optional<Message> DocumentCommands::write(const std::string& path, const RemoteAccess& access,
                                               MessageIcon failureIcon) {
    // The save options' answer reaches the document only now that the save goes ahead.
    DocumentEdit options = valueEdit({ValueId::RemoteAccessSerialNumber}, access.serialNumber);
    options.values.push_back({{ValueId::RemoteAccessPassword}, access.password});
    session_.apply(options);
    // This is the same text isModified() compares against the file, so after a good write the
    // document counts as unmodified.
    const Lines lines = writeConfiguration(session_.document(), false);
    // The content being replaced is kept first; a copy that fails is reported and the save goes on.
    if (const auto failure = keepBackupCopy(path, lines, services_.settings.backupCount(), std::time(nullptr)).failure)
        show(*failure);
    // The cause (a full disk, a read-only file...) goes under the message, in the system's words.
    if (std::string problem; !saveTextLines(path, lines, &problem))
        return Message{kCannotWrite + (problem.empty() ? "" : "\n" + problem), kTitleError, failureIcon,
                       MessageButtons::Ok};
    if (fileUsed_) fileUsed_(path);
    return std::nullopt;
}

// save() only clears saveDone_. Callers set it true first. Example: close() sets it true, the user
// answers Yes, the save options are cancelled, saveDone_ turns false and close() returns false.
void DocumentCommands::save() {
    const auto access = askSaveOptions();
    if (!access) {
        saveDone_ = false;
        return;
    }
    // A new document has no file yet; a read-back file is never written over.
    if (session_.isNew() || session_.kind == DocumentKind::ReadBack) {
        saveAsProcedure(*access);
        return;
    }
    // Here the icon is Error; Save As uses Warning because its loop offers another name.
    if (const auto failure = write(session_.name(), *access, MessageIcon::Error)) {
        show(*failure);
        saveDone_ = false;
        return;
    }
    session_.fileWritten();
}

bool DocumentCommands::saveFirst() {
    saveDone_ = true;
    save();
    return saveDone_;
}

void DocumentCommands::saveAs() {
    if (const auto access = askSaveOptions()) saveAsProcedure(*access);
}

void DocumentCommands::saveAsProcedure(const RemoteAccess& access) {
    const FileRequest request{.title = QStringLiteral("Guardar Archivo de Configuración"),
                              .folder = workingFolder_,
                              .filters = {toQ(kFilterConfiguration)},
                              .suffixes = {"qx2"},
                              .proposedName = "conf1.qx2",
                              .confirmOverwrite = true,
                              .confirmCreate = true};
    saveDone_ = true;
    // A wrong suffix or a failed write asks again; only cancelling or a written file leaves the
    // loop.
    for (;;) {
        const auto choice = services_.files.chooseSaveFile(request);
        if (!choice) {
            saveDone_ = false;
            return;
        }
        // The suffix check ignores case: "conf1.QX2" passes, while "conf1.txt" or a name with no
        // suffix is refused.
        if (QFileInfo(choice->path).suffix().compare("qx2", Qt::CaseInsensitive) != 0) {
            show(kBadExtension);
            continue;
        }
        if (const auto failure = write(toStd(choice->path), access, MessageIcon::Warning)) {
            show(*failure);
            continue;
        }
        // The name and kind change only after the write, so a read-back document becomes a
        // configuration that later saves go to.
        session_.setName(toStd(choice->path));
        session_.kind = DocumentKind::Configuration;
        session_.fileWritten();
        return;
    }
}

bool DocumentCommands::close() {
    saveDone_ = true;
    // No is the default, so an unmodified document closes without asking.
    MessageAnswer answer = MessageAnswer::No;
    if (session_.isModified()) {
        answer = services_.messages.show(kAskSave);
        if (answer == MessageAnswer::Yes) save();
    }
    // After No, saveDone_ is still true, so the document closes unsaved.
    if (answer == MessageAnswer::Cancel || !saveDone_) return false;
    session_.setName({});
    view_.showDocumentLook(false);
    session_.startAfresh();
    return true;
}

bool DocumentCommands::mayEnd() {
    if (view_.linkConnected()) {
        show(kLinkBusy);
        return false;
    }
    // Close's result is not used; the open state after it decides.
    if (session_.isOpen()) close();
    return !session_.isOpen();
}

void DocumentCommands::showProperties() {
    dialogs_.propiedades->showInformation(session_.document().systemInformation);
}

void DocumentCommands::programOptions() {
    // The dialog gives a folder only when accepted; the folder is then stored in the settings too.
    if (const auto folder = dialogs_.opciones->ask(workingFolder_)) {
        workingFolder_ = *folder;
        services_.settings.storeWorkingFolder(workingFolder_);
    }
}

} // namespace dorva::ui
