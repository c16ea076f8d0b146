/*
 * Supplies a Spanish locale for dates, keeping the system locale when it is already Spanish so its
 * regional variant stays, and otherwise using Spanish for Spain. The weekday and month names are
 * taken from that locale.
 */
#include "ui/platform/DateLocale.h"

#include "ui/platform/QtText.h"

namespace dorva::ui {

QLocale dateLocale() {
    const QLocale system;
    return system.language() == QLocale::Spanish ? system : QLocale(QLocale::Spanish, QLocale::Spain);
}

CalendarNames dateCalendarNames() {
    const QLocale locale = dateLocale();
    CalendarNames names;
    for (int day = 0; day < 7; ++day)
        names.weekdays[static_cast<std::size_t>(day)] = toStd(locale.dayName(day == 0 ? 7 : day, QLocale::LongFormat));
    for (int month = 0; month < 12; ++month)
        names.months[static_cast<std::size_t>(month)] = toStd(locale.monthName(month + 1, QLocale::LongFormat));
    return names;
}

} // namespace dorva::ui
