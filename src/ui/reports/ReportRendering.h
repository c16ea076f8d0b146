#pragma once
// A core report shown as rich text: each run in its style's font, height, emphasis and colour,
// each paragraph with its alignment and tab stops.

#include "core/reports/ReportDocument.h"

class QPrinter;
class QTextDocument;

namespace dorva::ui {

void renderReport(const ReportDocument& report, QTextDocument& document);

// The shown report on the printer, page after page; false when the printer would not start.
bool printReport(const QTextDocument& document, QPrinter& printer);

} // namespace dorva::ui
