#pragma once
// The periodic events of a program without an event loop (the command line, the tests, the
// benchmarks): the supervisor's tick about every millisecond, its timer every 200 ms, and the calls
// the link's threads posted for the user-interface thread.

#include "core/comm/QueuedUiDispatcher.h"
#include "core/comm/TransferSequence.h"
#include "core/comm/TransferSupervisor.h"

#include <chrono>
#include <functional>

namespace dorva {

struct DriveLimits {
    // After this long the transfer is stopped as by "Parar"...
    std::chrono::milliseconds stopAfter{std::chrono::minutes(10)};
    // ...and given this long again to close before the drive gives up.
    std::chrono::milliseconds closeWithin{std::chrono::seconds(10)};
};

// Runs until the link is closed again; true when it closed. `stopWanted` (polled) asks for the
// stop earlier, as a user would; the answer to it is awaited like the one after the time limit.
bool driveTransfer(TransferSupervisor& supervisor, QueuedUiDispatcher& ui, const DriveLimits& limits = {},
                   const std::function<bool()>& stopWanted = {});

// Drives every transfer of `sequence`, already started, as driveTransfer drives one. A stop asked
// for, or a link that would not close, abandons the sequence there. True when the last link closed.
bool driveSequence(TransferSequence& sequence, TransferSupervisor& supervisor, QueuedUiDispatcher& ui,
                   const DriveLimits& limits = {}, const std::function<bool()>& stopWanted = {});

} // namespace dorva
