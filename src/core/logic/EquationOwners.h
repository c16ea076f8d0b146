#pragma once
// Equation numbers of the board-built rows, read from their keys.

#include "core/variant/Variant.h"

#include <string>

namespace dorva {

// A power output row's key "OdS" [+ slot] + output + "A"/"B"; -1 for any other key.
int powerOutputEquationOf(const Variant& v, const std::string& key);
// A digital output row's key "Od" + slot + two digits; -1 for any other key.
int digitalOutputEquationOf(const Variant& v, const std::string& key);

} // namespace dorva
