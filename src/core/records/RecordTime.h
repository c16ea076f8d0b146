#pragma once
// When a record happened, read from its Fecha (day-month-year) and Hora (hours:minutes:seconds)
// fields.

#include "core/records/RecordRow.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace dorva {

// Day in characters 1-2, month in 4-5, year in 7-10; nothing unless they form a real date.
std::optional<std::chrono::year_month_day> recordDate(std::string_view text);

// The record's date and time as seconds from 1970-01-01 00:00:00 of the unit's own clock (no time
// zone); nothing when the date or a time of "hh:mm" or "hh:mm:ss" within a day cannot be read.
std::optional<long long> recordMoment(const RecordRow& row);

} // namespace dorva
