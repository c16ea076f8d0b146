#pragma once
// The open and save dialogs go through here, so tests can choose the files.

#include <QString>
#include <QStringList>

#include <optional>

namespace dorva::ui {

struct FileRequest {
    QString title;
    QString folder;       // initial folder; empty: the current one
    QStringList filters;  // "Configuración QX4100(*.qx2)", ...
    QStringList suffixes; // default extension for each filter, switched when the user picks a filter
    QString proposedName;
    bool confirmOverwrite = false;
};

struct FileChoice {
    QString path;
    int filterIndex = 1; // counted from 1, as the document kind counts
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // A file that exists; nothing when the user cancels.
    virtual std::optional<FileChoice> openFile(const FileRequest& request) = 0;
    virtual std::optional<FileChoice> saveFile(const FileRequest& request) = 0;
};

} // namespace dorva::ui
