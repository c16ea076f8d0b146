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
    if (text.empty()) return FieldResult{"0"};
    const Range& range = kRanges[static_cast<int>(field)];
    const auto value = parseInteger(text);
    if (value && *value >= range.min && *value <= range.max) return FieldResult{std::string(text)};
    return FieldResult{std::string(text), false, fieldWarning(range.message)};
}

} // namespace dorva
