#pragma once
// Long weekday and month names, for the record detail. The windows take them from the locale their
// dates are shown in; the command line and the core tests use these Spanish ones.

#include <array>
#include <string>

namespace dorva {

struct CalendarNames {
    std::array<std::string, 7> weekdays;   // Sunday first
    std::array<std::string, 12> months;    // January first

    static const CalendarNames& spanish();
};

} // namespace dorva
