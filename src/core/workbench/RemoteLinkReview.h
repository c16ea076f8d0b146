#pragma once
// Whether each linked remote input still matches the type of the output it is linked to in the
// other unit's file.

#include "core/workbench/EquationReview.h"

namespace dorva {

void reviewRemoteLinks(const ConfigDocument& doc, const std::string& folder, std::vector<Finding>& findings);

} // namespace dorva
