#pragma once
// The open and save dialogs go through here, so tests can choose the files.

#include <QString>
#include <QStringList>

#include "core/common/Message.h"

#include <optional>

namespace dorva::ui {

struct FileRequest {
    QString title;
    QString folder;       // initial folder; empty: the current one
    QStringList filters;  // "Configuración QX4100(*.qx2)", ...
    QStringList suffixes; // default extension for each filter, switched when the user picks a filter
    QString proposedName;
    bool confirmOverwrite = false; // asks before writing over a file that exists
    bool confirmCreate = false;    // asks before creating a file that does not exist yet
};

struct FileChoice {
    QString path;
    int filterIndex = 1; // counted from 1, as the document kind counts
};

// The questions a save dialog asks about the chosen file: whether to write over it when it exists,
// whether to create it when it does not. Nothing to ask when the request wants neither.
std::optional<Message> saveQuestion(const FileRequest& request, const QString& path);

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // A file that exists; nothing when the user cancels.
    virtual std::optional<FileChoice> openFile(const FileRequest& request) = 0;
    virtual std::optional<FileChoice> saveFile(const FileRequest& request) = 0;

    // Asks a question of saveQuestion; true for "Sí".
    virtual bool confirm(const Message& question) = 0;

    // The save dialog with its questions: a "No" shows the dialog again.
    std::optional<FileChoice> chooseSaveFile(const FileRequest& request);
};

} // namespace dorva::ui
