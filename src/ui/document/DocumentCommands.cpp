#include "ui/document/DocumentCommands.h"

#include "core/fileformat/BackupCopies.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"
#include "ui/document/DocumentView.h"
#include "ui/document/TFormLocation.h"
#include "ui/document/TFormOpcionesDePrograma.h"
#include "ui/document/TFormPropiedades.h"
#include "ui/document/TFormSaveOptions.h"
#include "ui/editing/TFormRecursos.h"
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
    if (session_.isOpen() && !close()) return;
    session_.setName(kNewDocumentName);
    session_.kind = DocumentKind::Configuration;
    session_.workspace().resetToDefaults();
    ConfigDocument& doc = session_.document();
    if (const auto location = dialogs_.location->ask()) doc.location = *location;
    doc.boards.clear();
    dialogs_.recursos->ask(doc.boards);
    session_.workspace().rebuildBoards();
    view_.showDocumentLook(true);
    view_.setPropertiesEnabled(false);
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
    openPath(toStd(choice->path), choice->filterIndex == 2 ? DocumentKind::ReadBack : DocumentKind::Configuration);
}

void DocumentCommands::openPath(const std::string& path, DocumentKind kind) {
    if (session_.isOpen() && !close()) return;
    const OpenedFile file = loadConfigurationFile(session_.document().variant(), path);
    if (file.result != OpenResult::Opened) {
        session_.setName({});
        show(notOpenedMessage(file, path));
        return;
    }
    view_.beginReading(static_cast<int>(file.lines.size()));
    session_.workspace().resetToDefaults();
    view_.setPropertiesEnabled(false);
    bool hasInformation = false;
    // What reading reports, the rebuilds' decoding included, is shown in one window once it is done.
    const ReadingMessages messages = services_.messages.gather([&] {
        hasInformation = readOpenedFile(session_.document(), file, path,
                                        ReadFeedback{services_.messages.sink(), [this] { view_.readingStep(); }, {}},
                                        readHooks(session_.workspace()));
    });
    session_.setName(path);
    session_.kind = kind;
    view_.showDocumentLook(true);
    view_.setPropertiesEnabled(hasInformation);
    view_.endReading();
    session_.startAfresh();
    if (!messages.empty()) services_.messages.showReadingMessages(messages);
    if (fileUsed_) fileUsed_(path);
}

bool DocumentCommands::askSaveOptions() {
    const auto access = dialogs_.saveOptions->ask(session_.document().remoteAccess);
    if (!access) return false;
    session_.document().remoteAccess = *access;
    return true;
}

std::optional<Message> DocumentCommands::write(const std::string& path, MessageIcon failureIcon) {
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

void DocumentCommands::save() {
    if (!askSaveOptions()) {
        saveDone_ = false;
        return;
    }
    // A new document has no file yet; a read-back file is never written over.
    if (session_.isNew() || session_.kind == DocumentKind::ReadBack) {
        saveAsProcedure();
        return;
    }
    if (const auto failure = write(session_.name(), MessageIcon::Error)) {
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
    if (askSaveOptions()) saveAsProcedure();
}

void DocumentCommands::saveAsProcedure() {
    const FileRequest request{.title = QStringLiteral("Guardar Archivo de Configuración"),
                              .folder = workingFolder_,
                              .filters = {toQ(kFilterConfiguration)},
                              .suffixes = {"qx2"},
                              .proposedName = "conf1.qx2",
                              .confirmOverwrite = true,
                              .confirmCreate = true};
    saveDone_ = true;
    for (;;) {
        const auto choice = services_.files.chooseSaveFile(request);
        if (!choice) {
            saveDone_ = false;
            return;
        }
        if (QFileInfo(choice->path).suffix().compare("qx2", Qt::CaseInsensitive) != 0) {
            show(kBadExtension);
            continue;
        }
        if (const auto failure = write(toStd(choice->path), MessageIcon::Warning)) {
            show(*failure);
            continue;
        }
        session_.setName(toStd(choice->path));
        session_.kind = DocumentKind::Configuration;
        session_.fileWritten();
        return;
    }
}

bool DocumentCommands::close() {
    saveDone_ = true;
    MessageAnswer answer = MessageAnswer::No;
    if (session_.isModified()) {
        answer = services_.messages.show(kAskSave);
        if (answer == MessageAnswer::Yes) save();
    }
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
    if (session_.isOpen()) close();
    return !session_.isOpen();
}

void DocumentCommands::showProperties() {
    dialogs_.propiedades->showInformation(session_.document().systemInformation);
}

void DocumentCommands::programOptions() {
    if (const auto folder = dialogs_.opciones->ask(workingFolder_)) {
        workingFolder_ = *folder;
        services_.settings.storeWorkingFolder(workingFolder_);
    }
}

} // namespace dorva::ui
