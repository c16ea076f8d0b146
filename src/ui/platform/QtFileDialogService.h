#pragma once

#include "ui/platform/FileDialogService.h"

namespace dorva::ui {

// The toolkit's own file dialogs; the current folder of the process is never changed.
class QtFileDialogService : public FileDialogService {
public:
    std::optional<FileChoice> openFile(const FileRequest& request) override;
    std::optional<FileChoice> saveFile(const FileRequest& request) override;
    bool confirm(const Message& question) override;
};

} // namespace dorva::ui
