/*
 * Derives the maximum of the current-input measurements from the nominal current and writes it
 * into every measurement row linked to that board; the value is computed once and the same text
 * goes to each row.
 */
#include "core/logic/fields/MeasurementMaximum.h"

#include "core/logic/fields/DecimalText.h"
#include "core/text/Lines.h"

#include <cstdlib>
#include <limits>

namespace dorva {

std::string measurementMaximum(std::string_view nominalCurrent, char separator) {
    const auto nominal = parseInteger(nominalCurrent);
    // Guards the multiplication by 12 against overflow; such values give "0", like unreadable
    // ones.
    if (!nominal || std::llabs(*nominal) > std::numeric_limits<long long>::max() / 12) return "0";
    // 12 n / 10 never ends in a half, so rounding half away from zero is exact here.
    const long long twelve = *nominal * 12;
    // Integer rounding of 12 n / 10: n = 7 gives 84 and (84 + 5) / 10 = 8; n = 8334 gives 10001,
    // which is written 1.000E+04 with a point separator.
    const long long maximum = (twelve + (twelve < 0 ? -5 : 5)) / 10;
    if (std::llabs(maximum) >= 10000) return formatExponent(static_cast<double>(maximum), 4, separator);
    return std::to_string(maximum);
}

void rewriteMeasurementMaximums(ConfigDocument& doc) {
    const std::string maximum = measurementMaximum(doc.analogOptions.nominalCurrent, doc.decimalSeparator());
    for (Row& row : doc.measurement.rows) {
        const std::string& input = row.field(col::measurement::text);
        // The size check keeps input[1] in range for texts shorter than two characters.
        if (input.size() > 1 && input[1] == 'a') row.field(col::measurement::maximum) = maximum;
    }
}

} // namespace dorva
