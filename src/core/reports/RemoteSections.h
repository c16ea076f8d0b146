#pragma once
// The remote input and output sections of the general report: the groups of each type, each with
// the variables that are configured.

#include "core/document/ConfigDocument.h"
#include "core/reports/ReportDocument.h"

namespace dorva {

void writeRemoteInputs(ReportDocument& report, const ConfigDocument& doc);
void writeRemoteOutputs(ReportDocument& report, const ConfigDocument& doc);

} // namespace dorva
