#pragma once
// New, Open, Save, Save As, Close, the end of the program, file properties and program options.

#include "ui/app/ProgramDialogs.h"
#include "ui/app/Services.h"
#include "ui/document/DocumentSession.h"
#include "ui/platform/FileDialogService.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace dorva::ui {

class DocumentView;

inline constexpr const char* kFilterConfiguration = "Configuración QX4100(*.qx2)";
inline constexpr const char* kFilterReadBack = "Conf. leída QX4100(*.qxc)";

class DocumentCommands {
public:
    DocumentCommands(DocumentSession& session, Services& services, DocumentView& view);
    void setDialogs(const ProgramDialogs& dialogs) { dialogs_ = dialogs; }

    void newDocument();
    void open();
    // The Open dialog's request: both file types, the working folder.
    FileRequest openRequest() const;
    // Open without the dialog (start-up, the recent files): the document is closed first.
    void openPath(const std::string& path, DocumentKind kind);
    void save();
    void saveAs();
    // Save before a command that needs the file as written (a transmission, a report); true when
    // the configuration was saved.
    bool saveFirst();
    // Closes the document unless the user cancels or the save fails; true when none is open after.
    bool close();
    // Whether the program may end now (Exit and closing the main window): never while the link is
    // connected; otherwise only once the document is closed.
    bool mayEnd();
    void showProperties();
    void programOptions();

    const QString& workingFolder() const { return workingFolder_; }
    void setWorkingFolder(const QString& folder) { workingFolder_ = folder; }
    bool saveDone() const { return saveDone_; }
    // Told the path of every file opened or written.
    void setFileUsedHandler(std::function<void(const std::string&)> handler) { fileUsed_ = std::move(handler); }

private:
    bool askSaveOptions();
    // Asks for a name until a file is written or the user cancels.
    void saveAsProcedure();
    // Writes the document to `path`; the message to show (with `failureIcon`) when it could not.
    std::optional<Message> write(const std::string& path, MessageIcon failureIcon);
    void show(const Message& message);

    DocumentSession& session_;
    Services& services_;
    DocumentView& view_;
    ProgramDialogs dialogs_;
    QString workingFolder_;
    bool saveDone_ = false;
    std::function<void(const std::string&)> fileUsed_;
};

} // namespace dorva::ui
