/*
 * Holds small dialog rules: LED mode toggling by bit arithmetic, whether a measurement maximum is
 * typed or derived from the nominal current, and the range check of that field.
 */
#include "core/editing/ItemRules.h"

#include "core/logic/fields/MeasurementMaximum.h"
#include "core/text/Lines.h"

namespace dorva {

// Flips the lowest bit: 0 gives 1, 1 gives 0, 2 gives 1, and -1 (low bit set) gives 0.
int toggledLedMode(int index) { return (index & 1) ^ 1; }

bool maximumIsTyped(std::string_view input) { return input.size() > 1 && input[1] == 'n'; }

std::string maximumAfterPick(const ConfigDocument& doc, std::string_view input, std::string shown) {
    if (input.size() > 1 && input[1] == 'a')
        return measurementMaximum(doc.analogOptions.nominalCurrent, doc.decimalSeparator());
    return shown;
}

FieldResult checkMeasurementMaximum(std::string_view text) {
    if (text.empty()) return FieldResult{std::string(text)};
    const auto value = parseInteger(text);
    if (value && *value >= 0 && *value <= 9999) return FieldResult{std::string(text)};
    return FieldResult{std::string(text), false, fieldWarning("Ingresar un valor entero entre 0 y 9999")};
}

} // namespace dorva
