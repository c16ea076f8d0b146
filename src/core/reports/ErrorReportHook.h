#pragma once
// Plugs the error report into a workspace: after every check the report is rebuilt and the
// error-free flag follows it.

#include "core/logic/Workspace.h"
#include "core/reports/ErrorReport.h"

#include <functional>

namespace dorva {

// `show` receives every rebuilt report (the report window shows it); it may be empty.
void installErrorReport(Workspace& workspace, std::function<void(const ErrorReport&)> show = {});

} // namespace dorva
