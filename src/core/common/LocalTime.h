#pragma once
// The current local date or time as text, in a strftime format.

#include <ctime>
#include <string>

namespace dorva {

inline std::string localTimeText(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    return std::strftime(text, sizeof text, format, &local) ? std::string(text) : std::string();
}

} // namespace dorva
