#pragma once
// The locale of every date the windows show or print. Every other text of the program is Spanish,
// so a date is too: the system's own regional settings when its locale is a Spanish one (es_AR,
// es_ES, ...), Qt's Spanish of Spain otherwise.

#include "core/records/CalendarNames.h"

#include <QLocale>

namespace dorva::ui {

QLocale dateLocale();

// The long weekday and month names of that locale, for the record detail.
CalendarNames dateCalendarNames();

} // namespace dorva::ui
