/*
 * Formats one trace line: the local wall-clock time to the millisecond, an arrow, then the text.
 */
#include "core/comm/Trace.h"

#include <cstdio>
#include <ctime>

namespace dorva {

std::string traceLine(std::string_view text, std::chrono::system_clock::time_point when) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(when);
    // Milliseconds left after flooring to the second, 0 to 999: at 12:00:05.678 this gives 678.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(when - seconds).count();
    const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    // The reentrant form, since trace lines are built on several of the link's threads.
    localtime_r(&t, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d --> ", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return std::string(stamp) + std::string(text);
}

} // namespace dorva
