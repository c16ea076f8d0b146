#pragma once
// Long weekday and month names of the regional settings, for the record detail. The windows take
// them from the system locale; the command line and the tests use the Spanish ones.

#include <array>
#include <string>

namespace dorva {

struct CalendarNames {
    std::array<std::string, 7> weekdays;   // Sunday first
    std::array<std::string, 12> months;    // January first

    static const CalendarNames& spanish();
};

} // namespace dorva
