#pragma once

#include "core/comm/UiDispatcher.h"

#include <deque>
#include <mutex>

namespace dorva {

// Keeps posted calls until the owner's loop runs them with drain().
class QueuedUiDispatcher : public UiDispatcher {
public:
    void post(std::function<void()> call) override;
    // Runs every call posted so far, in order; returns how many ran.
    std::size_t drain();

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
};

} // namespace dorva
