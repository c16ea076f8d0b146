/*
 * Builds the refusal a bounded integer field returns when its value falls outside an inclusive
 * range, naming both bounds.
 */
#include "core/logic/fields/Clamp.h"

#include <string>

namespace dorva {

std::optional<FieldResult> clampRefusal(long long value, long long min, long long max) {
    if (value >= min && value <= max) return std::nullopt;
    return FieldResult{std::to_string(value), false,
                       fieldWarning("Ingrese un número entre " + std::to_string(min) + " y " + std::to_string(max))};
}

} // namespace dorva
