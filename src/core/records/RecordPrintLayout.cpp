/*
 * Turns font and printer measures into line and page sizes, and then lays out one printed page at
 * a time as a title band, a table of texts and rules, and a footer. The caller takes rowsPerPage
 * from printMetrics, bounds the dialog with printPageMaximum, and turns the user's choice into a
 * PageSpan with pagesToPrint. It then calls layoutRecordsPage for each index in that span. Each
 * page copies only its own records out of the table, via recordsOnPage, and measures text only
 * through the caller's TextWidth, so the window decides the widths.
 */
#include "core/records/RecordPrintLayout.h"

#include "core/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace dorva {
namespace {

// All positions are in printer pixels. The table's left edge, the least gap on either side of a
// column's text, and the left edge of the title and footer bands.
constexpr int kTableLeft = 200;
constexpr int kTextPadding = 20;
constexpr int kBandLeft = 20;

struct PrintColumn {
    std::string_view title;
    RecordField field;
};

// Tipo and CR are not printed.
constexpr std::array<PrintColumn, 11> kPrintColumns{{
    {"Nro", RecordField::Nro},
    {"Fecha", RecordField::Fecha},
    {"Hora", RecordField::Hora},
    {"Descripción", RecordField::Descripcion},
    {"Ir", RecordField::Ir},
    {"Is", RecordField::Is},
    {"It", RecordField::It},
    {"Tr", RecordField::Tr},
    {"Ts", RecordField::Ts},
    {"Tt", RecordField::Tt},
    {"Tc", RecordField::Tc},
}};
// Index of the Descripción entry in kPrintColumns; layoutTable narrows only this column, so it
// must follow that entry if the list changes.
constexpr std::size_t kDescriptionColumn = 3;

// Status panels 0 to 2, then the page's number within the job, as in "Página 2 de 5".
std::string footerText(const RecordsStatusPanels& panels, int pageNumber, int pageCount) {
    const std::string head = "Archivo: " + panels[0] + "   " + panels[1] + "   " + panels[2] + "     ";
    return head + "Página " + std::to_string(pageNumber) + " de " + std::to_string(pageCount);
}

// The widest of the title and the values of the most characters; measuring every value of a page
// costs more than printing it.
int columnWidth(std::string_view title, const std::vector<std::string>& values, const TextWidth& textWidth) {
    // Only the first eight distinct values of the greatest character count are measured, in page
    // order; later ones of that count are not.
    constexpr std::size_t kMeasuredAtMost = 8;
    std::size_t most = 0;
    for (const auto& value : values)
        most = std::max(most, characterCount(value));
    int widest = textWidth(title);
    std::vector<std::string_view> measured;
    for (const auto& value : values) {
        // Skips shorter values and repeats already measured. The views in `measured` point into
        // `values`, which outlives them.
        if (characterCount(value) != most || std::find(measured.begin(), measured.end(), value) != measured.end())
            continue;
        widest = std::max(widest, textWidth(value));
        measured.push_back(value);
        if (measured.size() == kMeasuredAtMost) break;
    }
    return widest;
}

void layoutTable(PrintedPage& page, std::span<const RecordRow> rows, const PrintRequest& request,
                 const TextWidth& textWidth) {
    const int lineHeight = request.metrics.lineHeight;
    // A gap never narrower than a blank of the printer font, even when a blank is wider than 20
    // pixels.
    const int padding = std::max(kTextPadding, textWidth(" "));
    std::array<std::vector<std::string>, kPrintColumns.size()> values;
    std::array<int, kPrintColumns.size()> widths{};
    int right = kTableLeft;
    for (std::size_t c = 0; c < kPrintColumns.size(); ++c) {
        // Each value is formatted once here and moved into its PrintText in the second loop, so
        // each may be used only once.
        for (const RecordRow& row : rows)
            values[c].push_back(shownField(row, kPrintColumns[c].field, request.decimalSeparator));
        widths[c] = columnWidth(kPrintColumns[c].title, values[c], textWidth);
        // Ends as the table's full right edge, used below to find how far the table runs past the
        // page.
        right += padding + widths[c] + padding;
    }
    auto& description = widths[kDescriptionColumn];
    // Shrinks by the overflow but not below the title's width. Page 3000 wide, right 3400,
    // Descripción 900, title 300: 900 − min(400, 600) = 500. With a title 700 wide it only reaches
    // 700, and the table still runs 200 past the page.
    description -= std::min(std::max(right - request.pageWidth, 0),
                            std::max(description - textWidth(kPrintColumns[kDescriptionColumn].title), 0));

    const int top = 3 * lineHeight;
    const int bottom = (static_cast<int>(rows.size()) + 4) * lineHeight;
    int x = kTableLeft;
    for (std::size_t c = 0; c < kPrintColumns.size(); ++c) {
        // The left rule of each column; the rule after the loop closes the right side at the final
        // x.
        page.rules.push_back({x, top, x, bottom});
        page.texts.push_back({x + padding, top, std::string(kPrintColumns[c].title), widths[c]});
        for (std::size_t n = 0; n < rows.size(); ++n)
            page.texts.push_back(
                {x + padding, (4 + static_cast<int>(n)) * lineHeight, std::move(values[c][n]), widths[c]});
        x += padding + widths[c] + padding;
    }
    // Three horizontal rules across the whole table: above the header, under it, and under the
    // last record.
    for (const int y : {top, 4 * lineHeight, bottom}) page.rules.push_back({kTableLeft, y, x, y});
    page.rules.push_back({x, top, x, bottom});
}

} // namespace

// Example: 10 pt at 600 dpi gives (6000 + 36) / 72 = 83 pixels, then (83·14 + 5) / 10 = 116 per
// line. A page 6600 high holds 6600 / 116 − 4 = 52 lines, and so 48 records.
PrintMetrics printMetrics(int fontPointSize, int verticalDpi, int pageHeight, int fontHeight) {
    // Points to pixels rounded to the nearest, then 1.4 of it rounded: 14/10 in whole numbers.
    const long long pixels = (std::llabs(static_cast<long long>(fontPointSize) * verticalDpi) + 36) / 72;
    PrintMetrics metrics;
    metrics.lineHeight = static_cast<int>(
        std::clamp(std::max((pixels * 14 + 5) / 10, static_cast<long long>(fontHeight)), 1LL, 1'000'000LL));
    // linesPerPage can fall below zero on a tiny page; only rowsPerPage is raised to 1.
    metrics.linesPerPage = std::max(pageHeight, 0) / metrics.lineHeight - 4;
    metrics.rowsPerPage = std::max(metrics.linesPerPage - 4, 1);
    return metrics;
}

// 100 records at 48 a page give 100 / 48 + 1 = 3, and 96 give 3 as well. The cap keeps the int
// cast in range.
int printPageMaximum(std::size_t recordCount, int rowsPerPage) {
    const auto rows = static_cast<std::size_t>(std::max(rowsPerPage, 1));
    return static_cast<int>(std::min<std::size_t>(recordCount / rows + 1, 1'000'000));
}

// Turns the 1-based choice into 0-based indices. A choice of (5, 2) with a maximum of 3 clamps
// from to 3 and then to to at least from, giving {2, 2}.
PageSpan pagesToPrint(std::optional<std::pair<int, int>> chosenPages, int maximum) {
    maximum = std::max(maximum, 1);
    if (!chosenPages) return {0, maximum - 1};
    const int from = std::clamp(chosenPages->first, 1, maximum);
    const int to = std::clamp(chosenPages->second, from, maximum);
    return {from - 1, to - 1};
}

// A negative index counts as 0, and an index past the end gives the empty range [count, count).
// Page 2 at 48 rows of 100 records gives [96, 100).
std::pair<std::size_t, std::size_t> recordsOnPage(int pageIndex, int rowsPerPage, std::size_t recordCount) {
    const auto rows = static_cast<std::size_t>(std::max(rowsPerPage, 1));
    const std::size_t first = std::min(static_cast<std::size_t>(std::max(pageIndex, 0)) * rows, recordCount);
    return {first, std::min(first + rows, recordCount)};
}

std::string printJobTitle(const Variant& variant, const std::string& fullName) {
    return std::string(variant.title) + " - " + fullName;
}

PrintedPage layoutRecordsPage(const RecordTable& records, const PrintRequest& request, int pageIndex,
                              const TextWidth& textWidth) {
    const int lineHeight = request.metrics.lineHeight;
    PrintedPage page;
    // The title band starts half a line down and takes its last part from status panel 3.
    page.title = {"Registros  QX4100 " + request.statusPanels[3], kBandLeft, request.pageWidth, lineHeight / 2,
                  lineHeight};
    const auto [first, end] = recordsOnPage(pageIndex, request.metrics.rowsPerPage, records.size());
    std::vector<RecordRow> rows;
    // Each RecordRow holds its own copy of its fields, so a page holds at most rowsPerPage records
    // whatever the file's size.
    rows.reserve(end - first);
    for (std::size_t place = first; place < end; ++place)
        rows.push_back(records.row(place));
    layoutTable(page, rows, request, textWidth);
    // The page's number within the job, not within the list. With pages {2, 4}, index 3 prints as
    // page 2 of 3.
    const int number = pageIndex - request.pages.first + 1;
    // The footer band starts two lines above the bottom of the page.
    page.footer = {footerText(request.statusPanels, number, request.pages.count()), kBandLeft, request.pageWidth,
                   request.pageHeight - 2 * lineHeight, lineHeight};
    return page;
}

} // namespace dorva
