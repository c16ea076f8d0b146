#pragma once
// Every modal message box of the program goes through here, so tests can answer them.

#include "core/common/Message.h"

#include <functional>
#include <vector>

namespace dorva::ui {

enum class MessageAnswer { Ok, Cancel, Yes, No };

// The informational messages of one reading of a file, shown together: a damaged file may give one
// a line, so the first kKept are kept and all are counted.
struct ReadingMessages {
    static constexpr std::size_t kKept = 10000;
    std::vector<Message> kept;
    std::size_t total = 0;

    void add(const Message& message) {
        ++total;
        if (kept.size() < kKept) kept.push_back(message);
    }
    bool empty() const { return total == 0; }
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const Message& message) = 0;
    // All the messages of one reading in one window, however many there are.
    virtual void showReadingMessages(const ReadingMessages& messages) = 0;
    // The system's warning sound, as the link's time-outs give it.
    virtual void beep() = 0;
    // Shows each message as its own box, in order.
    void showAll(const std::vector<Message>& messages) {
        for (const auto& m : messages)
            show(m);
    }
    // A sink that shows at once what a core operation reports, unless a reading is being gathered.
    MessageSink sink() {
        return [this](const Message& m) { deliver(m); };
    }
    // Runs `reading` and returns the messages it reported through sink() that only inform; a
    // message that asks something is shown at once, since the answer is needed then.
    ReadingMessages gather(const std::function<void()>& reading) {
        ReadingMessages gathered;
        struct Restore {
            ReadingMessages*& slot;
            ReadingMessages* outer;
            ~Restore() { slot = outer; }
        } restore{gathering_, gathering_};
        gathering_ = &gathered;
        reading();
        return gathered;
    }

private:
    void deliver(const Message& m) {
        if (gathering_ && m.buttons == MessageButtons::Ok)
            gathering_->add(m);
        else
            show(m);
    }

    ReadingMessages* gathering_ = nullptr;
};

} // namespace dorva::ui
