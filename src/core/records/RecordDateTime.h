#pragma once
// The date and time of a record as the unit writes them: the date day-month-year with two-digit day
// and month, a four-digit year and one separator character between them; the time hours, minutes and
// optionally seconds and their fraction.

#include <chrono>
#include <optional>
#include <string_view>

namespace dorva {

// Day in characters 1-2, month in 4-5, year in 7-10; nothing when those are no valid date.
std::optional<std::chrono::year_month_day> recordDate(std::string_view fecha);

// "H:MM", "H:MM:SS" or "H:MM:SS.fff" (one or two hour digits, a point or comma before up to three
// digits of fraction), blanks around allowed; nothing for any other text or a time beyond the day.
std::optional<std::chrono::milliseconds> recordTimeOfDay(std::string_view hora);

// The record's date and time as whole seconds from 1970-01-01 00:00:00 of the unit's own clock (no
// time zone); nothing when either does not read.
std::optional<long long> recordMoment(std::string_view fecha, std::string_view hora);

} // namespace dorva
