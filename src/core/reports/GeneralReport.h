#pragma once
// The readable report of the whole configuration: fitted boards, every configured row of every
// table (rows in error in the error style), the parameter pages and the user permissions.

#include "core/document/ConfigDocument.h"
#include "core/reports/ReportDocument.h"

#include <string>

namespace dorva {

// What the report's header names; date and time come in the system's short formats.
struct ReportHeader {
    std::string fileName;
    std::string date;
    std::string time;
};

// Rows are reported by their check state: run the full check before building.
ReportDocument buildGeneralReport(const ConfigDocument& doc, const ReportHeader& header);

} // namespace dorva
