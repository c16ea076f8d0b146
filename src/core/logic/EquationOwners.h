#pragma once
// Equation numbers of rows: the board-built ones read from their keys.

#include "core/document/TableId.h"
#include "core/variant/Variant.h"

#include <string>

namespace dorva {

// A power output row's key "OdS" [+ slot] + output + "A"/"B"; -1 for any other key.
int powerOutputEquationOf(const Variant& v, const std::string& key);
// A digital output row's key "Od" + slot + two digits; -1 for any other key.
int digitalOutputEquationOf(const Variant& v, const std::string& key);

// The equation number of the row at `position` (with `key`) of a table of kEquationTables, else -1.
int equationOfRow(const Variant& variant, TableId id, int position, const std::string& key);

} // namespace dorva
