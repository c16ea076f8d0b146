#include "ui/records/RecordsPrinter.h"

#include "ui/platform/QtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace dorva::ui {
namespace {

void drawBand(QPainter& painter, const PrintBand& band) {
    painter.drawText(QRect(band.left, band.top, band.right - band.left, band.height), Qt::AlignHCenter | Qt::AlignTop,
                     toQ(band.text));
}

} // namespace

PrintMetrics printerMetrics(QPrinter& printer, const QFont& font) {
    const int pointSize = font.pointSize() > 0 ? font.pointSize() : 10;
    return printMetrics(pointSize, printer.resolution(), printer.pageLayout().paintRectPixels(printer.resolution()).height());
}

int printRecords(QPrinter& printer, const QFont& font, const RecordTable& records,
                 const RecordsStatusPanels& panels, char decimalSeparator,
                 std::optional<std::pair<int, int>> chosenPages) {
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    PrintRequest request;
    request.metrics = printerMetrics(printer, font);
    request.pageWidth = page.width();
    request.pageHeight = page.height();
    request.pages = pagesToPrint(chosenPages, printPageMaximum(records.size(), request.metrics.rowsPerPage));
    request.statusPanels = panels;
    request.decimalSeparator = decimalSeparator;

    QPainter painter(&printer);
    if (!painter.isActive()) return 0;
    QFont listFont(font);
    const QFontMetrics measure(listFont, &printer);
    QFont titleFont(listFont);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    titleFont.setPointSizeF(listFont.pointSizeF() * 1.4);
    const auto pages = layoutRecordsPrint(records, request, [&measure](std::string_view text) {
        return measure.horizontalAdvance(toQ(text));
    });
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) printer.newPage();
        const PrintedPage& printed = pages[p];
        painter.setFont(titleFont);
        drawBand(painter, printed.title);
        painter.setFont(listFont);
        for (const PrintText& text : printed.texts)
            painter.drawText(QRect(text.x, text.y, page.width(), request.metrics.lineHeight), Qt::AlignLeft | Qt::AlignTop,
                             toQ(text.text));
        for (const PrintRule& rule : printed.rules) painter.drawLine(rule.x1, rule.y1, rule.x2, rule.y2);
        drawBand(painter, printed.footer);
    }
    return static_cast<int>(pages.size());
}

bool printRecordDetail(QPrinter& printer, const QFont& font, const QString& title, const QStringList& lines) {
    QPainter painter(&printer);
    if (!painter.isActive()) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int lineHeight = printerMetrics(printer, font).lineHeight;
    QFont titleFont(font);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    titleFont.setPointSizeF(font.pointSizeF() * 1.4);
    painter.setFont(titleFont);
    painter.drawText(QRect(0, lineHeight / 2, page.width(), 2 * lineHeight), Qt::AlignHCenter | Qt::AlignTop, title);
    painter.setFont(font);
    int y = 3 * lineHeight;
    for (const QString& line : lines) {
        if (y + lineHeight > page.height()) {
            printer.newPage();
            y = lineHeight;
        }
        painter.drawText(QRect(200, y, page.width() - 200, lineHeight), Qt::AlignLeft | Qt::AlignTop, line);
        y += lineHeight;
    }
    return true;
}

} // namespace dorva::ui
