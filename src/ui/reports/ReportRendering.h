#pragma once
// A core report shown as rich text: each run in its style's font, height, emphasis and colour,
// each paragraph with its alignment and tab stops.

#include "core/reports/ReportDocument.h"

class QTextDocument;

namespace dorva::ui {

void renderReport(const ReportDocument& report, QTextDocument& document);

} // namespace dorva::ui
