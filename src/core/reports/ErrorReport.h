#pragma once
// The list of every faulty item of the configuration, rebuilt after every check. A configuration
// may be transmitted only while its error report is empty.

#include "core/document/ConfigDocument.h"
#include "core/reports/ReportDocument.h"

#include <string>
#include <vector>

namespace dorva {

inline constexpr const char* kErrorReportTitle = "Reporte de Errores";

struct ErrorReport {
    ReportDocument report;          // the title, then one paragraph per error line
    std::vector<std::string> lines; // the error lines without their line end
    bool errorFree = true;          // no item in error
};

ErrorReport buildErrorReport(const ConfigDocument& doc);

} // namespace dorva
