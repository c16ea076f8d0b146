/*
 * Reads a record's date and time texts into calendar values and combines them into seconds since
 * 1970. digitsAt reads a fixed run of decimal digits. recordDate takes digits at fixed positions
 * and lets year_month_day judge the date. recordTimeOfDay walks the time text part by part, and
 * recordMoment needs both to read.
 */
#include "core/records/RecordDateTime.h"

#include "core/text/Lines.h"

namespace dorva {
namespace {

std::optional<int> digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    // A text too short for the run, or a non-digit inside it, gives nothing.
    if (text.size() < from + count) return std::nullopt;
    int value = 0;
    for (const char c : text.substr(from, count)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<std::chrono::year_month_day> recordDate(std::string_view fecha) {
    // The separators at positions 2 and 5 are not checked here.
    const auto day = digitsAt(fecha, 0, 2);
    const auto month = digitsAt(fecha, 3, 2);
    const auto year = digitsAt(fecha, 6, 4);
    if (!day || !month || !year) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // ok() refuses impossible dates, such as 29-02-2023 or month 13.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::optional<std::chrono::milliseconds> recordTimeOfDay(std::string_view hora) {
    const std::string_view text = trimBlanks(hora);
    const std::size_t hourDigits = text.find(':');
    // The first colon must follow one or two hour digits; a text without a colon gives npos and is
    // refused.
    if (hourDigits != 1 && hourDigits != 2) return std::nullopt;
    const auto hours = digitsAt(text, 0, hourDigits);
    const auto minutes = digitsAt(text, hourDigits + 1, 2);
    // at points just past the minutes; whatever follows must be seconds or nothing at all.
    std::size_t at = hourDigits + 3;
    std::optional<int> seconds = 0;
    int millis = 0;
    if (at < text.size() && text[at] == ':') {
        seconds = digitsAt(text, at + 1, 2);
        at += 3;
        if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
            // The fraction must run to the end of the text.
            const std::size_t digits = text.size() - at - 1;
            const auto fraction = digits >= 1 && digits <= 3 ? digitsAt(text, at + 1, digits) : std::nullopt;
            if (!fraction) return std::nullopt;
            // Scaled to milliseconds: .5 gives 500, .05 gives 50 and .005 gives 5.
            millis = *fraction * (digits == 1 ? 100 : digits == 2 ? 10 : 1);
            at = text.size();
        }
    }
    // Trailing text leaves at short of the end and refuses the time, as in "12:30x".
    if (at != text.size() || !hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    return std::chrono::hours{*hours} + std::chrono::minutes{*minutes} + std::chrono::seconds{*seconds} +
           std::chrono::milliseconds{millis};
}

std::optional<long long> recordMoment(std::string_view fecha, std::string_view hora) {
    const auto date = recordDate(fecha);
    const auto time = recordTimeOfDay(hora);
    if (!date || !time) return std::nullopt;
    const auto days = std::chrono::sys_days{*date}.time_since_epoch().count();
    // Days times 86400, plus the whole seconds of the time with the milliseconds dropped:
    // 02-01-1970 with 0:00:01.9 gives 86401.
    return static_cast<long long>(days) * 86400 + std::chrono::duration_cast<std::chrono::seconds>(*time).count();
}

} // namespace dorva
