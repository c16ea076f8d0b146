#pragma once
// The report as Rich Text Format, readable by any RTF reader: ASCII only, every other character
// written as \uN with its Windows-1252 byte (or '?') as the fallback.

#include "core/reports/ReportDocument.h"

#include <string>

namespace dorva {

std::string writeRtf(const ReportDocument& report);

} // namespace dorva
