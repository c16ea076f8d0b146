/*
 * Turns a core report into a QTextDocument, and prints such a document. renderReport clears the
 * target and writes one block per paragraph, giving each run the character format of its style.
 * printReport lays out a clone at the screen's 96 dpi on pages the size of the printer's paint
 * area. It then draws each page scaled up to the printer's resolution.
 */
#include "ui/reports/ReportRendering.h"

#include "ui/platform/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace dorva::ui {
namespace {

// Tab stops are given in points; the document lays out in pixels of a 96 dpi screen.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// The style's height is in half points, so halving gives points: 24 half points make a 12 pt font.
// "Sans Serif" follows the named family in the list, so it is used when that font is absent.
QTextCharFormat charFormat(ReportStyle style) {
    const StyleFormat& format = styleFormat(style);
    QTextCharFormat chars;
    chars.setFontFamilies({toQ(format.arial ? kReportHeadingFont : kReportDefaultFont), "Sans Serif"});
    chars.setFontPointSize(format.halfPoints / 2.0);
    chars.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    chars.setFontItalic(format.italic);
    chars.setFontUnderline(format.underline);
    chars.setForeground(format.red ? QColor(Qt::red) : QColor(Qt::black));
    return chars;
}

QTextBlockFormat blockFormat(const ReportParagraph& paragraph) {
    QTextBlockFormat block;
    block.setAlignment(paragraph.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    QList<QTextOption::Tab> tabs;
    // Each stop is converted from points to layout pixels: a stop at 36 points lands at 48 pixels.
    for (const int stop : paragraph.tabStops) tabs.append(QTextOption::Tab(stop * kPixelsPerPoint, QTextOption::LeftTab));
    block.setTabPositions(tabs);
    return block;
}

} // namespace

void renderReport(const ReportDocument& report, QTextDocument& document) {
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const ReportParagraph& paragraph : report.paragraphs()) {
        // A cleared document already holds one empty block, so the first paragraph takes that
        // block and each later paragraph opens a new one; no empty block is left at the end.
        if (!first) cursor.insertBlock();
        first = false;
        cursor.setBlockFormat(blockFormat(paragraph));
        for (const ReportRun& run : paragraph.runs) cursor.insertText(toQ(run.text), charFormat(run.style));
    }
}

bool printReport(const QTextDocument& document, QPrinter& printer) {
    QPainter painter(&printer);
    if (!painter.isActive()) return false;
    // Laid out as on screen, then scaled to the printer's resolution and cut into pages.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // At 600 dpi the scale is 6.25, so a paint rect 4800 pixels wide becomes a page 768 layout
    // pixels wide.
    const double scale = printer.resolution() / 96.0;
    const QSizeF pageSize(page.width() / scale, page.height() / scale);
    // The page size is set on a clone, so the document the window shows keeps its own unpaged
    // layout.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setPageSize(pageSize);
    painter.scale(scale, scale);
    for (int p = 0; p < copy->pageCount(); ++p) {
        if (p > 0) printer.newPage();
        painter.save();
        // Page p is shifted up by p page heights and clipped to its own band, so only that page's
        // text lands on the sheet.
        painter.translate(0, -p * pageSize.height());
        const QRectF shown(0, p * pageSize.height(), pageSize.width(), pageSize.height());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return true;
}

} // namespace dorva::ui
