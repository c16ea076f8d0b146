#include "core/logic/fields/PlainIntegerField.h"

#include "core/text/Lines.h"

#include <array>

namespace dorva {
namespace {

struct Range {
    long long min, max;
    const char* message;
};

constexpr std::array<Range, 4> kRanges{{
    {0, 999, "Ingrese un número entero entre 0 y 999"},
    {0, 999, "Ingrese un número entero entre 0 y 999"},
    {0, 999, "Ingresar un valor entero entre 0 y 999"},
    {1, 9999, "Ingresar un valor entre 1 y 9999"},
}};

} // namespace

FieldResult checkPlainInteger(PlainIntegerField field, std::string_view text) {
    const Range& range = kRanges[static_cast<int>(field)];
    // An emptied field means 0, but only where 0 is a value the field allows: a nominal current of
    // 0 would zero every current threshold of the unit.
    if (text.empty() && range.min <= 0) return FieldResult{"0"};
    const auto value = parseInteger(text);
    if (value && *value >= range.min && *value <= range.max) return FieldResult{std::string(text)};
    return FieldResult{std::string(text), false, fieldWarning(range.message)};
}

} // namespace dorva
