#pragma once
// Draws the records list on a printer (or a PDF, or the preview's pages) one page at a time as the
// core lays it out, and one record's detail.

#include "core/records/RecordPrintLayout.h"
#include "ui/platform/PrintService.h"

#include <QFont>
#include <QStringList>

#include <optional>
#include <utility>

class QPrinter;

namespace dorva::ui {

// The metrics for the list font on this printer: a line never lower than the font's full height.
PrintMetrics printerMetrics(QPrinter& printer, const QFont& font);

// The records list laid out for `printer`: the chosen pages (from 1; every page when none), each
// laid out when it is drawn. The records must stay as they are while the document is in use.
PagedDocument recordsDocument(QPrinter& printer, const QFont& font, const RecordTable& records,
                              const RecordsStatusPanels& panels, char decimalSeparator,
                              std::optional<std::pair<int, int>> chosenPages = std::nullopt);

// One record's detail lines under a title, in the detail list's font; false when the printer would
// not start.
bool printRecordDetail(QPrinter& printer, const QFont& font, const QString& title, const QStringList& lines);

} // namespace dorva::ui
