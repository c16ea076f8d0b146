#pragma once
// The integer clamp the bounded fields share.

#include "core/logic/fields/FieldResult.h"

#include <optional>

namespace dorva {

// Nothing when min <= value <= max; otherwise the refusal: the field shows the value written back
// as a decimal integer, keeps the focus and the message names the bounds.
std::optional<FieldResult> clampRefusal(long long value, long long min, long long max);

} // namespace dorva
