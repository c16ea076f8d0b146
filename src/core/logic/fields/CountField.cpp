/*
 * Validates the linked count fields N and Ncc so that Ncc stays below N, taking each field's
 * bounds from the other field's current text. An empty field reads as 0, which both bounds refuse,
 * and the refusal writes it back as "0".
 */
#include "core/logic/fields/CountField.h"

#include "core/logic/fields/Clamp.h"
#include "core/text/Lines.h"

#include <string>

namespace dorva {
namespace {

constexpr long long kMaxN = 999999;

FieldResult checkCount(std::string_view text, long long min, long long max) {
    const auto value = parseInteger(text.empty() ? std::string_view("0") : text);
    if (!value) return FieldResult{std::string(text), false, fieldWarning("Ingrese un número entero")};
    if (auto refusal = clampRefusal(*value, min, max)) return *refusal;
    return FieldResult{std::to_string(*value)};
}

} // namespace

FieldResult checkCountN(std::string_view text, std::string_view nccText) {
    const auto ncc = parseInteger(nccText);
    // An Ncc of "4" lets N range over 5 to 999999. If Ncc does not parse, N's lower bound is 1.
    return checkCount(text, ncc ? *ncc + 1 : 1, kMaxN);
}

FieldResult checkCountNcc(std::string_view text, std::string_view nText) {
    const auto n = parseInteger(nText);
    // An N of "10" lets Ncc range over 1 to 9. If N does not parse, the upper bound is 999998.
    return checkCount(text, 1, n ? *n - 1 : kMaxN - 1);
}

} // namespace dorva
