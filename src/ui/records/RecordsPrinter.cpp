/*
 * Draws the records list and a single record's detail with QPainter on a printer, a PDF or preview
 * pages. Fonts are sized in printer pixels from their point size and the printer's resolution.
 * recordsDocument builds a PrintRequest from those metrics and the chosen pages. It then returns a
 * PagedDocument whose draw function lays out each page through the core only when that page is
 * drawn. The layout measures texts with the list font's metrics. printRecordDetail draws straight
 * onto the printer, starting a new page when a line would pass the bottom.
 */
#include "ui/records/RecordsPrinter.h"

#include "ui/platform/QtText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <memory>

namespace dorva::ui {
namespace {

// A font given in pixels has no point size (pointSize is not positive), so 10 points is assumed.
int pointSizeOf(const QFont& font) { return font.pointSize() > 0 ? font.pointSize() : 10; }

// The font at its size in the printer's pixels, `times` larger: the same on the printer and, scaled,
// in the preview.
QFont printerFont(const QFont& font, int dpi, double times = 1) {
    QFont sized(font);
    // Points to printer pixels at 72 points an inch, never below 1. Example: 10 pt at 600 dpi is
    // 83 px, and the title's 1.4 times is 117 px.
    sized.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSizeOf(font) * times * dpi / 72.0))));
    return sized;
}

// The page title's font: the list font made bold and italic, 1.4 times higher.
QFont titleFont(const QFont& font, int dpi) {
    QFont title = printerFont(font, dpi, 1.4);
    title.setBold(true);
    title.setItalic(true);
    return title;
}

// The title's font is higher than its band: its descenders are drawn below it, not cut.
void drawBand(QPainter& painter, const PrintBand& band) {
    painter.drawText(QRect(band.left, band.top, band.right - band.left, band.height),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, toQ(band.text));
}

// What drawing a page of the list needs, shared by the document's copies.
struct RecordsPages {
    // Not owned: the table must outlive every copy of the document.
    const RecordTable* records;
    PrintRequest request;
    QFont list;
    QFont title;
    QFontMetricsF measure;
    double widestCharacter;

    // Text widths in whole printer pixels, rounded up, as the core's layout uses them.
    int width(std::string_view text) const { return static_cast<int>(std::ceil(measure.horizontalAdvance(toQ(text)))); }

    void draw(QPainter& painter, int page) const {
        // page counts from 0 within the chosen pages, so it is offset by their first page.
        const PrintedPage printed = layoutRecordsPage(*records, request, request.pages.first + page,
                                                      [this](std::string_view text) { return width(text); });
        painter.setFont(title);
        drawBand(painter, printed.title);
        painter.setFont(list);
        for (const PrintText& text : printed.texts) {
            if (text.text.empty()) continue;
            QString shown = toQ(text.text);
            // Only a text that might not fit is measured: with a fixed-pitch font none is.
            if (shown.size() * widestCharacter > text.width)
                shown = measure.elidedText(shown, Qt::ElideRight, text.width);
            painter.drawText(QRectF(text.x, text.y, text.width, request.metrics.lineHeight),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, shown);
        }
        for (const PrintRule& rule : printed.rules)
            painter.drawLine(rule.x1, rule.y1, rule.x2, rule.y2);
        drawBand(painter, printed.footer);
    }
};

} // namespace

PrintMetrics printerMetrics(QPrinter& printer, const QFont& font) {
    const QFontMetricsF sized(printerFont(font, printer.resolution()));
    // The line height passed on is the sized font's ascent plus descent, rounded up.
    return printMetrics(pointSizeOf(font), printer.resolution(),
                        printer.pageLayout().paintRectPixels(printer.resolution()).height(),
                        static_cast<int>(std::ceil(sized.ascent() + sized.descent())));
}

PagedDocument recordsDocument(QPrinter& printer, const QFont& font, const RecordTable& records,
                              const RecordsStatusPanels& panels, char decimalSeparator,
                              std::optional<std::pair<int, int>> chosenPages) {
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    PrintRequest request;
    request.metrics = printerMetrics(printer, font);
    request.pageWidth = page.width();
    request.pageHeight = page.height();
    // The chosen pages are bounded by the number of pages that rowsPerPage lines give for the
    // records.
    request.pages = pagesToPrint(chosenPages, printPageMaximum(records.size(), request.metrics.rowsPerPage));
    request.statusPanels = panels;
    request.decimalSeparator = decimalSeparator;
    const QFont list = printerFont(font, printer.resolution());
    const QFontMetricsF measure(list);
    // Held in a shared_ptr that the draw function captures, so copies of the document share one
    // set of fonts and metrics.
    auto pages = std::make_shared<const RecordsPages>(
        RecordsPages{&records, request, list, titleFont(font, printer.resolution()), measure, measure.maxWidth()});
    return PagedDocument{request.pages.count(), [pages](QPainter& painter, int n) { pages->draw(painter, n); }};
}

bool printRecordDetail(QPrinter& printer, const QFont& font, const QString& title, const QStringList& lines) {
    QPainter painter(&printer);
    // A painter that fails to begin means the printer did not start, and nothing is drawn.
    if (!painter.isActive()) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int lineHeight = printerMetrics(printer, font).lineHeight;
    painter.setFont(titleFont(font, printer.resolution()));
    // The title goes half a line from the top, in a band two lines high. The detail lines begin
    // three lines down.
    painter.drawText(QRect(0, lineHeight / 2, page.width(), 2 * lineHeight), Qt::AlignHCenter | Qt::AlignTop, title);
    painter.setFont(printerFont(font, printer.resolution()));
    int y = 3 * lineHeight;
    for (const QString& line : lines) {
        // A line that would pass the page's bottom moves to a new page, one line from its top.
        if (y + lineHeight > page.height()) {
            printer.newPage();
            y = lineHeight;
        }
        // Indented 200 printer pixels, whatever the resolution.
        painter.drawText(QRect(200, y, page.width() - 200, lineHeight), Qt::AlignLeft | Qt::AlignTop, line);
        y += lineHeight;
    }
    return true;
}

} // namespace dorva::ui
