#pragma once

#include "ui/platform/MessageService.h"

class QWidget;

namespace dorva::ui {

// Message boxes on screen, over the active window.
class QtMessageService : public MessageService {
public:
    MessageAnswer show(const Message& message) override;
    void showReadingMessages(const ReadingMessages& messages) override;
    void beep() override;
};

} // namespace dorva::ui
