#include "ui/reports/ReportRendering.h"

#include "ui/platform/QtText.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace dorva::ui {
namespace {

// Tab stops are given in points; the document lays out in pixels of a 96 dpi screen.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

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
        if (!first) cursor.insertBlock();
        first = false;
        cursor.setBlockFormat(blockFormat(paragraph));
        for (const ReportRun& run : paragraph.runs) cursor.insertText(toQ(run.text), charFormat(run.style));
    }
}

} // namespace dorva::ui
