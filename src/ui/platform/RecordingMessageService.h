#pragma once
// Keeps every message instead of showing it and answers from a script: for tests and for the
// program's screenshot mode, where no box may wait for a click.

#include "ui/platform/MessageService.h"

#include <deque>
#include <vector>

namespace dorva::ui {

class RecordingMessageService : public MessageService {
public:
    MessageAnswer show(const Message& message) override {
        shown.push_back(message);
        if (answers.empty()) return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void showReadingMessages(const ReadingMessages& messages) override { readings.push_back(messages); }

    void beep() override { ++beeps; }

    std::vector<Message> shown;
    std::vector<ReadingMessages> readings; // one entry per reading window
    int beeps = 0;
    std::deque<MessageAnswer> answers; // taken in order; when empty: Ok, or Cancel for a question
};

} // namespace dorva::ui
