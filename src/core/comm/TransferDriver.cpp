/*
 * Runs a transfer without an event loop by polling: each pass of about a millisecond runs the
 * posted user-interface calls and the supervisor's tick, and fires its timer every 200 ms. A
 * deadline turns into a stop, and a second deadline decides whether the link closed. driveSequence
 * repeats this for each closing while the sequence keeps starting transfers, and abandons it on a
 * stop or a link that will not close.
 */
#include "core/comm/TransferDriver.h"

#include <thread>

namespace dorva {

bool driveTransfer(TransferSupervisor& supervisor, QueuedUiDispatcher& ui, const DriveLimits& limits,
                   const std::function<bool()>& stopWanted) {
    using clock = std::chrono::steady_clock;
    constexpr auto kTimerPeriod = std::chrono::milliseconds(200);
    auto deadline = clock::now() + limits.stopAfter;
    auto nextTimer = clock::now() + kTimerPeriod;
    bool stopped = false;
    auto stopOnce = [&] {
        if (stopped) return;
        stopped = true;
        supervisor.stop();
        // The stop restarts the clock. With the defaults, a transfer still open after 10 minutes
        // gets another 10 seconds to close.
        deadline = clock::now() + limits.closeWithin;
    };
    while (supervisor.link().state() != LinkState::Closed || ui.drain() > 0) {
        ui.drain();
        supervisor.tick();
        const auto now = clock::now();
        if (now >= nextTimer) {
            supervisor.timerTick();
            // Adding the period keeps the 200 ms cadence. After a late pass, the missed timer
            // ticks follow on the next passes.
            nextTimer += kTimerPeriod;
        }
        if (stopWanted && stopWanted()) stopOnce();
        if (now >= deadline) {
            // The deadline has passed after the stop too, so the link would not close and the
            // drive gives up.
            if (stopped) return false;
            stopOnce();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool driveSequence(TransferSequence& sequence, TransferSupervisor& supervisor, QueuedUiDispatcher& ui,
                   const DriveLimits& limits, const std::function<bool()>& stopWanted) {
    for (;;) {
        const bool closed = driveTransfer(supervisor, ui, limits, stopWanted);
        // A stop asked for during a transfer that did close ends the sequence here rather than
        // starting the next transfer.
        if (!closed || (stopWanted && stopWanted())) {
            sequence.abandon(supervisor);
            return closed;
        }
        if (!sequence.linkClosed(supervisor)) return true;
    }
}

} // namespace dorva
