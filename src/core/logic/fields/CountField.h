#pragma once
// The operation counts N and Ncc, each bounded by the other.

#include "core/logic/fields/FieldResult.h"

#include <string_view>

namespace dorva {

// N must lie in Ncc + 1 .. 999999, Ncc in 1 .. N - 1, using the partner's current value; a partner
// that is not a whole number leaves only the field's own bound. Empty counts as "0", a text that is
// not a whole number is refused with "Ingrese un número entero". An accepted value is written back
// as a decimal integer; the caller then rebuilds the partner's range label.
FieldResult checkCountN(std::string_view text, std::string_view nccText);
FieldResult checkCountNcc(std::string_view text, std::string_view nText);

} // namespace dorva
