#pragma once
// Every modal message box of the program goes through here, so tests can answer them.

#include "core/common/Message.h"

#include <vector>

namespace dorva::ui {

enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const Message& message) = 0;
    // The system's warning sound, as the link's time-outs give it.
    virtual void beep() = 0;
    // Shows each message as its own box, in order.
    void showAll(const std::vector<Message>& messages) {
        for (const auto& m : messages)
            show(m);
    }
    // A sink that shows at once what a core operation reports.
    MessageSink sink() {
        return [this](const Message& m) { show(m); };
    }
};

} // namespace dorva::ui
