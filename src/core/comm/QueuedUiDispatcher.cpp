/*
 * Lets any thread queue calls under a mutex; the owner's thread runs them in order with drain().
 */
#include "core/comm/QueuedUiDispatcher.h"

namespace dorva {

void QueuedUiDispatcher::post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::size_t QueuedUiDispatcher::drain() {
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the calls run without the lock; calls posted while they run wait for the
        // next drain.
        calls.swap(calls_);
    }
    for (auto& call : calls) call();
    return calls.size();
}

} // namespace dorva
