#pragma once
// Accepting the nominal current also gives the measurements on the acquisition board's inputs their
// new maximum, in the same step, so one undo takes both back. No check follows.

#include "core/editing/DocumentEdit.h"

#include <string>

namespace dorva {

DocumentEdit nominalCurrentEdit(const ConfigDocument& doc, const std::string& nominalCurrent);

} // namespace dorva
