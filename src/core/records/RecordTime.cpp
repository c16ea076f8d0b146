/*
 * Turns a record row's date and time text into one count of seconds. digitsAt reads fixed-width
 * decimal fields, recordDate builds and checks a calendar date from them, secondsOfDay reads the
 * time, and recordMoment combines the two as days since 1970-01-01 times 86400 plus the seconds of
 * the day.
 */
#include "core/records/RecordTime.h"

#include "core/text/Lines.h"

namespace dorva {
namespace {

// Reads exactly count digits starting at from. It fails if the text is too short or any of those
// characters is not 0 to 9. For example, "07:45" with from 3 and count 2 gives 45.
std::optional<int> digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    if (text.size() < from + count) return std::nullopt;
    int value = 0;
    for (const char c : text.substr(from, count)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "hh:mm" or "hh:mm:ss", the hour 0 to 23.
std::optional<int> secondsOfDay(std::string_view text) {
    const auto hours = digitsAt(text, 0, 2);
    const auto minutes = digitsAt(text, 3, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    int seconds = 0;
    if (text.size() > 5) {
        const auto more = digitsAt(text, 6, 2);
        if (!more || *more > 59 || text.size() != 8) return std::nullopt;
        seconds = *more;
    }
    // For example, "01:02:03" gives (1*60+2)*60+3 = 3723.
    return (*hours * 60 + *minutes) * 60 + seconds;
}

} // namespace

std::optional<std::chrono::year_month_day> recordDate(std::string_view text) {
    const auto day = digitsAt(text, 0, 2);
    const auto month = digitsAt(text, 3, 2);
    const auto year = digitsAt(text, 6, 4);
    if (!day || !month || !year) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // ok() rejects dates that do not exist, such as day 31 of month 2.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::optional<long long> recordMoment(const RecordRow& row) {
    const auto date = recordDate(row.field(RecordField::Fecha));
    const auto time = secondsOfDay(trimBlanks(row.field(RecordField::Hora)));
    if (!date || !time) return std::nullopt;
    const auto days = std::chrono::sys_days{*date}.time_since_epoch().count();
    // For example, date 02-01-1970 with time "00:00:10" gives 1 day, so 86400 + 10 = 86410.
    return static_cast<long long>(days) * 86400 + *time;
}

} // namespace dorva
