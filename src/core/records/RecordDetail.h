#pragma once
// The detail of one record in plain language, line by line, as the detail list shows it.

#include "core/records/CalendarNames.h"
#include "core/records/RecordRow.h"
#include "core/text/Lines.h"

namespace dorva {

// Record number, the date spelt out, the time, then by kind: an opening with its currents and
// phase times (or the acquisition board's error when a current was not measured), a closing with
// its times, an activation or deactivation with its text, or just the text. A date that is not
// day-month-year with valid numbers shows "---" in the date lines; a current that is not a number
// counts as not measured.
Lines recordDetailLines(const RecordRow& row, char decimalSeparator, const CalendarNames& names);

} // namespace dorva
