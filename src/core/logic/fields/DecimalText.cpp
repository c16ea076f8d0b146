#include "core/logic/fields/DecimalText.h"

#include "core/text/Lines.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dorva {
namespace {

// Below this every hundredth is an exact integer in a double and in a long long.
constexpr double kExactLimit = 1e15;

int digitCount(long long n) {
    int digits = n == 0 ? 0 : 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

std::optional<double> parseDecimal(std::string_view text, char separator) {
    std::string s(trimBlanks(text));
    // One sign at most: after a plus only the number may follow (the conversion takes a minus itself).
    const bool plus = !s.empty() && s.front() == '+';
    if (plus) s.erase(0, 1);
    for (char& c : s)
        if (c == separator) c = '.';
    if (s.empty() || s.front() == '+' || (plus && s.front() == '-')) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> roundToHundredths(double x) {
    const double v = x * 100;
    if (!std::isfinite(v)) return std::nullopt;
    const double f = std::floor(v);
    return v - f > 0.5 ? f + 1 : f;
}

std::string formatHundredths(double hundredths, int significant, char separator) {
    if (std::fabs(hundredths) >= kExactLimit) return formatExponent(hundredths / 100, significant, separator);
    const bool negative = hundredths < 0;
    long long h = std::llabs(static_cast<long long>(hundredths));
    const int wholeDigits = digitCount(h / 100);
    if (wholeDigits > significant) return formatExponent(hundredths / 100, significant, separator);
    const int extra = (wholeDigits == 0 ? digitCount(h) : wholeDigits + 2) - significant;
    if (extra > 0) {
        long long unit = 1;
        for (int i = 0; i < extra; ++i) unit *= 10;
        h = (h + unit / 2) / unit * unit;
    }
    const char fraction[] = {static_cast<char>('0' + h % 100 / 10), static_cast<char>('0' + h % 10), '\0'};
    return (negative && h != 0 ? "-" : "") + std::to_string(h / 100) + separator + fraction;
}

std::string formatTwoDecimals(double hundredths, char separator) {
    // Every whole hundredth below the exact limit has at most 15 digits.
    return formatHundredths(hundredths, 15, separator);
}

std::string formatExponent(double value, int significant, char separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", significant - 1, value);
    return replaceFirst(buffer, '.', separator);
}

} // namespace dorva
