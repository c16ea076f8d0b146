#pragma once
// The time a character takes on a serial line (11 bits: start, 8 data, parity, stop), for each
// direction on its own. Without a speed it costs nothing.

#include <chrono>

namespace qxsim {

class LinePacer {
public:
    explicit LinePacer(int baud);

    // Waits until a character read now has fully arrived.
    void awaitArrival();
    // Waits until the next character to send has fully left.
    void awaitDeparture();

private:
    using clock = std::chrono::steady_clock;
    static void sleepUntil(clock::time_point when);

    clock::duration charTime_{};
    clock::time_point receiveFree_{};
    clock::time_point sendFree_{};
};

} // namespace qxsim
