#pragma once
// New, Open, Save, Save As, Close, the end of the program, file properties and program options.

#include "ui/document/DocumentDialogs.h"
#include "ui/document/DocumentSession.h"
#include "ui/platform/FileDialogService.h"
#include "ui/platform/Services.h"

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
    void setDialogs(const DocumentDialogs& dialogs) { dialogs_ = dialogs; }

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
    // The save options' answer (serial number to verify, transmission password); nothing when cancelled.
    std::optional<RemoteAccess> askSaveOptions();
    // Asks for a name until a file is written or the user cancels.
    void saveAsProcedure(const RemoteAccess& access);
    // Writes the save options' answer into the document, then the document to `path`; the message
    // to show (with `failureIcon`) when it could not.
    std::optional<Message> write(const std::string& path, const RemoteAccess& access, MessageIcon failureIcon);
    void show(const Message& message);

    DocumentSession& session_;
    Services& services_;
    DocumentView& view_;
    DocumentDialogs dialogs_;
    QString workingFolder_;
    bool saveDone_ = false;
    std::function<void(const std::string&)> fileUsed_;
};

} // namespace dorva::ui
