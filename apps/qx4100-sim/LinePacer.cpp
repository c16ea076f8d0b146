#include "LinePacer.h"

#include <algorithm>
#include <thread>

namespace qxsim {

LinePacer::LinePacer(int baud) {
    if (baud > 0) charTime_ = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(11.0 / baud));
}

void LinePacer::sleepUntil(clock::time_point when) {
    // sleep_until overshoots by a scheduler slice; the last stretch is spun so that the
    // simulated line keeps its rate.
    constexpr auto kSpin = std::chrono::microseconds(100);
    if (when - clock::now() > kSpin) std::this_thread::sleep_until(when - kSpin);
    while (clock::now() < when) std::this_thread::yield();
}

void LinePacer::awaitArrival() {
    if (charTime_ == clock::duration::zero()) return;
    receiveFree_ = std::max(receiveFree_, clock::now()) + charTime_;
    sleepUntil(receiveFree_);
}

void LinePacer::awaitDeparture() {
    if (charTime_ == clock::duration::zero()) return;
    sendFree_ = std::max(sendFree_, clock::now()) + charTime_;
    sleepUntil(sendFree_);
}

} // namespace qxsim
