#pragma once
// The time fields: monostable and input filter times, coil filter, button repeat, discrepancy time,
// the manoeuvre time limits and TAmax / TCmax. Every accepted time is a whole number of ticks.

#include "core/logic/fields/FieldResult.h"
#include "core/logic/fields/TickRounding.h"

#include <string_view>

namespace dorva {

// Empty counts as "0"; a text that is not a whole number is refused with "Ingrese un número entero";
// a value outside 0 .. cap is refused by the clamp; otherwise the field shows the tick-rounded time
// in milliseconds, with the tick rounding's notice when the value was above what the field keeps.
// Callers of the time limits rebuild the TAmax / TCmax range labels on acceptance.
FieldResult checkTimeField(const Variant& variant, const TickSpec& timing, std::string_view text);

} // namespace dorva
