/*
 * Subscribes to afterCheck so that each check rebuilds the report, updates the workspace's
 * error-free flag, then calls show if one was given.
 */
#include "core/reports/ErrorReportHook.h"

namespace dorva {

void installErrorReport(Workspace& workspace, std::function<void(const ErrorReport&)> show) {
    workspace.afterCheck.subscribe([show = std::move(show)](Workspace& w) {
        const ErrorReport report = buildErrorReport(w.document());
        w.setErrorFree(report.errorFree);
        if (show) show(report);
    });
}

} // namespace dorva
