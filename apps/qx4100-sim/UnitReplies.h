#pragma once
// The texts the stand-in unit answers with, as bytes for the line (Windows-1252, CR LF).

#include "SimOptions.h"

#include "core/text/Lines.h"

#include <string>

namespace qxsim {

// The device groups of a configuration text: every group except the ones only the program keeps
// and the unit's own system information.
dorva::Lines deviceGroups(const dorva::Lines& lines);

// The configuration the unit starts with: --config's device groups, or a new configuration's.
dorva::Lines initialConfiguration(const SimOptions& options, std::string& error);

std::string accessReply(const SimOptions& options);
// The stored groups, with the alterations for the `reading`th reply (counted from 1), followed by
// the unit's system information, serial number first.
std::string configurationReply(const SimOptions& options, const dorva::Lines& stored, long reading);
std::string recordsReply(const SimOptions& options, std::string& error);
std::string stateReply(const SimOptions& options);

} // namespace qxsim
