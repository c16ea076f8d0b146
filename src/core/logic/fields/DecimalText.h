#pragma once
// Decimal numbers as the fields show them: read with the document's decimal separator (a point is
// taken too, as the key rule turns either into the separator), rounded to hundredths, written with
// two decimals and a number of significant digits.

#include <optional>
#include <string>
#include <string_view>

namespace dorva {

// The number a field holds; nothing for a text that is not a finite decimal number.
std::optional<double> parseDecimal(std::string_view text, char separator);

// x in whole hundredths: floor(100 x), plus one when the rest is above one half (a half goes down).
// Nothing when 100 x is not finite.
std::optional<double> roundToHundredths(double x);

// Hundredths written with two decimals, first rounded to `significant` digits (halves away from
// zero); exponent form when the whole part has more digits than that.
std::string formatHundredths(double hundredths, int significant, char separator);

// Hundredths written with two decimals as they are, rounded no further.
std::string formatTwoDecimals(double hundredths, char separator);

// Exponent form with `significant` digits, as "1,200E+04".
std::string formatExponent(double value, int significant, char separator);

} // namespace dorva
