/*
 * Reads a time field's text, refuses what is not a whole number within 0 .. cap, and shows an
 * accepted time as its tick-rounded milliseconds.
 */
#include "core/logic/fields/TimeField.h"

#include "core/logic/fields/Clamp.h"
#include "core/text/Lines.h"

#include <string>

namespace dorva {

FieldResult checkTimeField(const Variant& variant, const TickSpec& timing, std::string_view text) {
    const auto value = parseInteger(text.empty() ? std::string_view("0") : text);
    if (!value) return FieldResult{std::string(text), false, fieldWarning("Ingrese un número entero")};
    if (auto refusal = clampRefusal(*value, 0, timing.capMs)) return *refusal;
    const TickRounding rounded = roundToTicks(variant, *value, timing);
    // The field shows the rounded time, so 7 typed into a 2500 µs field becomes 8.
    return FieldResult{std::to_string(ticksToMilliseconds(rounded.ticks, timing)), true, rounded.message};
}

} // namespace dorva
