#pragma once
// Answers the file dialogs from a script and keeps the requests, for tests and the screenshot mode.

#include "ui/platform/FileDialogService.h"

#include <deque>
#include <vector>

namespace dorva::ui {

class ScriptedFileDialogService : public FileDialogService {
public:
    std::optional<FileChoice> openFile(const FileRequest& request) override { return next(request); }
    std::optional<FileChoice> saveFile(const FileRequest& request) override { return next(request); }
    bool confirm(const Message& question) override {
        questions.push_back(question);
        if (confirmations.empty()) return true;
        const bool answer = confirmations.front();
        confirmations.pop_front();
        return answer;
    }

    std::deque<std::optional<FileChoice>> answers; // taken in order; when empty: cancelled
    std::vector<FileRequest> requests;
    std::deque<bool> confirmations; // answers to the save questions; when empty: "Sí"
    std::vector<Message> questions;

private:
    std::optional<FileChoice> next(const FileRequest& request) {
        requests.push_back(request);
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace dorva::ui
