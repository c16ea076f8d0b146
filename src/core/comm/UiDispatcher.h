#pragma once
// Work the link's threads hand to the user-interface thread: panel texts, messages. The windows
// post to their event loop; the command line and the tests drain a queue in their tick loop.

#include <functional>

namespace dorva {

class UiDispatcher {
public:
    virtual ~UiDispatcher() = default;
    // Callable from any thread; the call runs later on the user-interface thread.
    virtual void post(std::function<void()> call) = 0;
};

} // namespace dorva
