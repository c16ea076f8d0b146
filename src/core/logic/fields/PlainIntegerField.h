#pragma once
// The integer fields without ticks or partners: LCD light, menu time, warning time, nominal current.

#include "core/logic/fields/FieldResult.h"

#include <string_view>

namespace dorva {

enum class PlainIntegerField { Light, MenuTime, WarningTime, NominalCurrent };

// An empty text becomes "0" without a message where 0 is in the field's range; a value inside the
// range is taken as typed; anything else (an empty nominal current too) keeps the text and gives
// the field's message.
FieldResult checkPlainInteger(PlainIntegerField field, std::string_view text);

} // namespace dorva
