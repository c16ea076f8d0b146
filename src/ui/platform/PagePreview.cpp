/*
 * Shows a laid-out paged document for preview, drawing only the pages that are in view, and offers
 * printing or saving a PDF from there. PagePreview lays the job out once on the shared printer and
 * hands the result to PageView, which maps the scroll bar value to a page and an offset inside it.
 * The scroll bar's valueChanged signal keeps the page label current. Printing and PDF output go
 * back through PrintService, and the dialog closes once either succeeds.
 */
#include "ui/platform/PagePreview.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace dorva::ui {

// The pages one under another, as wide as the view. The scroll bar counts pages in steps (a
// million pages of a thousand pixels would not fit in its range as pixels); only the pages in
// view are drawn.
class PageView : public QAbstractScrollArea {
public:
    PageView(const PagedDocument& document, QSize paper, QPoint printable, QWidget* parent)
        : QAbstractScrollArea(parent), document_(document), paper_(paper), printable_(printable) {
        setObjectName("VistaPaginas");
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        viewport()->setBackgroundRole(QPalette::Dark);
        viewport()->setAutoFillBackground(true);
        // Each page is kSteps values of the range; a document of 0 or 1 pages gets the range 0..0.
        // Example: 10 pages give 0..576.
        verticalScrollBar()->setRange(0, std::max(document.pages - 1, 0) * kSteps);
        verticalScrollBar()->setPageStep(kSteps);
        // An arrow click moves an eighth of a page, and a page step moves one whole page.
        verticalScrollBar()->setSingleStep(kSteps / 8);
    }

    // Example: a value of 130 gives page 2, shown as "Página 3".
    int topPage() const { return verticalScrollBar()->value() / kSteps; }
    void showPage(int page) { verticalScrollBar()->setValue(page * kSteps); }
    QSize sizeHint() const override { return {700, 900}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        // Pages are scaled to fill the viewport width less the gaps; the floor of 50 keeps the
        // scale positive in a very narrow view. Example: a 724-pixel viewport and paper 7000
        // pixels wide give a scale of 700/7000 = 0.1.
        const double scale = std::max(viewport()->width() - 2 * kGap, 50) / static_cast<double>(paper_.width());
        const double stride = paper_.height() * scale + kGap;
        const int value = verticalScrollBar()->value();
        const double left = (viewport()->width() - paper_.width() * scale) / 2;
        // The remainder of the value shifts the top page up by that fraction of a page stride.
        // Example: with value 130 and stride 100, page 2 starts at 12 - 2*100/64 = 8.875.
        double top = kGap - (value % kSteps) * stride / kSteps;
        // Stops at the last page or once a page would begin below the viewport, so the number of
        // pages drawn depends on the view height, not on the document size.
        for (int page = value / kSteps; page < document_.pages && top < viewport()->height(); ++page) {
            const QRectF sheet(left, top, paper_.width() * scale, paper_.height() * scale);
            painter.fillRect(sheet, Qt::white);
            painter.setPen(Qt::black);
            painter.drawRect(sheet);
            painter.save();
            painter.translate(sheet.topLeft());
            painter.scale(scale, scale);
            // Moves the origin to the printable area, the same origin the document gets when drawn
            // on the printer itself, so the preview and the print line up.
            painter.translate(printable_);
            document_.draw(painter, page);
            painter.restore();
            top += stride;
        }
    }
    // The drawing depends on the scroll value, not on moved pixels, so the whole viewport is
    // redrawn.
    void scrollContentsBy(int, int) override { viewport()->update(); }

private:
    // The scroll bar counts in steps per page, not in pixels, which keeps its range small for very
    // long documents.
    static constexpr int kSteps = 64; // scroll steps a page
    static constexpr int kGap = 12;   // pixels around a page
    const PagedDocument& document_;
    QSize paper_;      // the whole sheet, in printer pixels
    QPoint printable_; // where the printable area starts on it
};

PagePreview::PagePreview(PrintService& printing, const PagedJob& job, QWidget* parent)
    : QDialog(parent), printing_(printing), job_(job), document_(job.layout(printing.printer(), std::nullopt)),
      pageLabel_(new QLabel) {
    setObjectName("DialogoVistaPrevia");
    setWindowTitle(QStringLiteral("Vista previa - ") + job.title);
    QPrinter& printer = printing.printer();
    const QPageLayout page = printer.pageLayout();
    const QRect paper = page.fullRectPixels(printer.resolution());
    const QRect printable = page.paintRectPixels(printer.resolution());
    view_ = new PageView(document_, paper.size(), printable.topLeft(), this);

    auto* bar = new QToolBar;
    bar->setObjectName("BarraVistaPrevia");
    ButtonImprimir = bar->addAction(QStringLiteral("Imprimir..."));
    ButtonImprimir->setObjectName("AccionImprimir");
    ButtonImprimir->setToolTip(QStringLiteral("Imprime todas las páginas o las que se elijan al imprimir"));
    ButtonGuardarPdf = bar->addAction(QStringLiteral("Guardar PDF..."));
    ButtonGuardarPdf->setObjectName("AccionGuardarPdf");
    ButtonGuardarPdf->setToolTip(QStringLiteral("Guarda todas las páginas como archivo PDF"));
    bar->addSeparator();
    pageLabel_->setObjectName("EtiquetaPagina");
    bar->addWidget(pageLabel_);
    connect(ButtonImprimir, &QAction::triggered, this, &PagePreview::ButtonImprimirClick);
    connect(ButtonGuardarPdf, &QAction::triggered, this, [this] {
        // The preview closes only when the PDF was written; a cancelled or failed save leaves it
        // open.
        if (printing_.saveAsPdf(this, job_)) accept();
    });
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &PagePreview::showCurrentPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);
    // Fills the label before the first scroll, since valueChanged has not fired yet.
    showCurrentPage();
}

PagePreview::~PagePreview() = default;

int PagePreview::currentPage() const { return view_->topPage(); }

void PagePreview::showPage(int page) { view_->showPage(page); }

void PagePreview::showCurrentPage() {
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(currentPage() + 1).arg(pageCount()));
}

QPrinter& PagePreview::printer() { return printing_.printer(); }

bool PagePreview::printOnPrinter() { return printing_.print(this, printing_.printer(), job_); }

void PagePreview::ButtonImprimirClick() {
    QPrinter& target = printing_.printer();
    // Setting all pages before the dialog opens makes it start on "all", whatever an earlier print
    // left behind.
    target.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&target, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // The upper bound of at least 1 keeps the allowed range valid for a document with no pages.
    dialog.setMinMax(1, std::max(pageCount(), 1));
    target.setFromTo(1, 1);
    // Printing runs only if the dialog was accepted, and then uses the range the user picked,
    // which PrintService::print reads from the printer.
    const bool printed = dialog.exec() == QDialog::Accepted && printOnPrinter();
    // Resetting to all pages stops the range chosen here from limiting the next preview or PDF
    // made on the shared printer.
    target.setPrintRange(QPrinter::AllPages);
    if (printed) accept();
}

} // namespace dorva::ui
