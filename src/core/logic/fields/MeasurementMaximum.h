#pragma once
// The maximum value of a measurement linked to an input of the current acquisition board.

#include "core/document/ConfigDocument.h"

#include <string>
#include <string_view>

namespace dorva {

// 1.2 x the nominal current in whole amperes; from 10000 up in exponent form with four
// significant digits; "0" when the nominal current is not a whole number.
std::string measurementMaximum(std::string_view nominalCurrent, char separator);

// After the nominal current is accepted: every measurement linked to an input of the current
// acquisition board (second character 'a') takes the new maximum. No check follows.
void rewriteMeasurementMaximums(ConfigDocument& doc);

} // namespace dorva
