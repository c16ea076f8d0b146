/*
 * Handles previews, printing and PDF output for the windows around one lazily created printer,
 * which keeps the page setup between jobs. There are two paths. A PrintJob renders itself and is
 * previewed in Qt's own preview dialog. A PagedJob is laid out as numbered pages, previewed in
 * PagePreview and printed page by page under a cancellable progress dialog. Both paths end in
 * reportOutcome, which shows an error message unless drawing succeeded and, for a PDF, a non-empty
 * file was written.
 */
#include "ui/platform/PrintService.h"

#include "ui/platform/FileDialogService.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include "ui/platform/PagePreview.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QToolBar>

namespace dorva::ui {
namespace {

// The wording depends on the output: a PDF failure names the file, and a printer failure names the
// printer and suggests saving a PDF instead.
Message printFailed(const QPrinter& target) {
    if (target.outputFormat() == QPrinter::PdfFormat)
        return Message{"No se pudo escribir el archivo PDF\n" + toStd(target.outputFileName()), kTitleError,
                       MessageIcon::Error};
    return Message{"No se pudo imprimir en la impresora \"" + toStd(target.printerName()) +
                       "\".\nCompruebe que haya una impresora instalada, o guarde el documento como PDF.",
                   kTitleError, MessageIcon::Error};
}

} // namespace

PrintService::PrintService(MessageService& messages, FileDialogService& files) : messages_(messages), files_(files) {}

PrintService::~PrintService() = default;

QPrinter& PrintService::printer() {
    // Created on first use and kept for the service's lifetime, so settings made in pageSetup
    // apply to every later preview, print and PDF.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void PrintService::pageSetup(QWidget* parent) {
    QPageSetupDialog dialog(&printer(), parent);
    dialog.exec();
}

bool PrintService::reportOutcome(const QPrinter& target, bool painted) {
    // A PDF counts as written only if its file exists with at least one byte; printer output
    // cannot be checked this way and counts as written.
    const bool written = target.outputFormat() != QPrinter::PdfFormat || QFileInfo(target.outputFileName()).size() > 0;
    if (painted && written) return true;
    messages_.show(printFailed(target));
    return false;
}

bool PrintService::preview(QWidget* parent, const PrintJob& job) {
    QPrinter& target = printer();
    target.setDocName(job.title);
    target.setPageOrientation(job.orientation);
    target.setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog dialog(&target, parent);
    dialog.setObjectName("DialogoVistaPrevia");
    dialog.setWindowTitle(QStringLiteral("Vista previa - ") + job.title);
    // The preview's pages always paint; a print from its "Imprimir" may not.
    bool painted = true;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* page) { painted = job.render(*page) && painted; });
    bool savedPdf = false;
    auto* pdf = new QAction(QStringLiteral("Guardar PDF..."), &dialog);
    pdf->setObjectName("AccionGuardarPdf");
    pdf->setToolTip(QStringLiteral("Guarda el documento como archivo PDF"));
    // If the dialog has no toolbar, the PDF action is not added and the dialog offers none.
    if (auto* bar = dialog.findChild<QToolBar*>()) bar->addAction(pdf);
    QObject::connect(pdf, &QAction::triggered, &dialog, [&] {
        if (!saveAsPdf(job)) return;
        savedPdf = true;
        dialog.accept();
    });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Resets the range chosen in the dialog's print settings so it does not carry over to the next
    // job on the shared printer.
    target.setPrintRange(QPrinter::AllPages);
    if (!accepted) return false;
    // Closing the dialog through the PDF action has already reported its own outcome, so the
    // printer is not checked again.
    return savedPdf || reportOutcome(target, painted);
}

std::optional<QString> PrintService::choosePdf() {
    // Asks before overwriting an existing file; a new file is created without asking.
    const auto choice = files_.chooseSaveFile(FileRequest{.title = QStringLiteral("Guardar PDF"),
                                                          .folder = {},
                                                          .filters = {QStringLiteral("Documento PDF(*.pdf)")},
                                                          .suffixes = {"pdf"},
                                                          .proposedName = {},
                                                          .confirmOverwrite = true});
    if (!choice) return std::nullopt;
    return choice->path;
}

std::unique_ptr<QPrinter> PrintService::pdfPrinter(const QString& path, const QString& title,
                                                   QPageLayout::Orientation orientation) {
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    pdf->setOutputFileName(path);
    pdf->setDocName(title);
    // The page size and margins come from the shared printer's setup; only the orientation is the
    // job's own.
    pdf->setPageLayout(printer().pageLayout());
    pdf->setPageOrientation(orientation);
    return pdf;
}

bool PrintService::saveAsPdf(const PrintJob& job) {
    const auto path = choosePdf();
    return path && printToPdf(job, *path);
}

bool PrintService::printToPdf(const PrintJob& job, const QString& path) {
    const auto pdf = pdfPrinter(path, job.title, job.orientation);
    return reportOutcome(*pdf, job.render(*pdf));
}

int printDocument(QPrinter& target, const PagedDocument& document, const std::function<bool(int)>& shown) {
    QPainter painter(&target);
    // Returns -1 when the painter cannot start on the target.
    if (!painter.isActive()) return -1;
    for (int page = 0; page < document.pages; ++page) {
        // A refusal from shown aborts the job and returns the number of pages already drawn.
        // Example: 5 pages, refused at page 3, returns 3.
        if (shown && !shown(page)) {
            target.abort();
            return page;
        }
        // A new sheet is started between pages only, so the first page uses the sheet the painter
        // opened.
        if (page > 0) target.newPage();
        document.draw(painter, page);
    }
    return document.pages;
}

void PrintService::preview(QWidget* parent, const PagedJob& job) {
    QPrinter& target = printer();
    // The title and orientation must be on the printer before PagePreview is built, because its
    // constructor lays the document out on this printer.
    target.setDocName(job.title);
    target.setPageOrientation(job.orientation);
    PagePreview view(*this, job, parent);
    view.exec();
}

bool PrintService::print(QWidget* parent, QPrinter& target, const PagedJob& job) {
    std::optional<std::pair<int, int>> chosen;
    // Only a page range set on the printer limits the layout; any other print range lays out every
    // page.
    if (target.printRange() == QPrinter::PageRange) chosen = std::pair{target.fromPage(), target.toPage()};
    const PagedDocument document = job.layout(target, chosen);
    QProgressDialog progress(QStringLiteral("Imprimiendo %1 páginas...").arg(document.pages),
                             QStringLiteral("Cancelar"), 0, document.pages, parent);
    progress.setObjectName("ProgresoImpresion");
    progress.setWindowTitle(job.title);
    progress.setWindowModality(Qt::WindowModal);
    // The progress dialog appears only if the print lasts longer than half a second.
    progress.setMinimumDuration(500);
    // The bar moves (and "Cancelar" is heard) a few times a second, not at every page.
    QElapsedTimer sinceShown;
    sinceShown.start();
    const int printed = printDocument(target, document, [&](int page) {
        // Updates the bar at most every 100 ms; wasCanceled is still checked for every page.
        if (sinceShown.elapsed() >= 100) {
            progress.setValue(page);
            sinceShown.restart();
        }
        return !progress.wasCanceled();
    });
    progress.reset();
    // A cancel ends quietly with no error message, and a partly written PDF is deleted. A result
    // of -1 falls through to reportOutcome, which reports the failure.
    if (printed >= 0 && printed < document.pages) {
        target.abort();
        if (target.outputFormat() == QPrinter::PdfFormat) QFile::remove(target.outputFileName());
        return false;
    }
    return reportOutcome(target, printed >= 0);
}

bool PrintService::saveAsPdf(QWidget* parent, const PagedJob& job) {
    const auto path = choosePdf();
    if (!path) return false;
    const auto pdf = pdfPrinter(*path, job.title, job.orientation);
    // Goes through print, so a paged PDF gets the same progress dialog, cancel and partial-file
    // cleanup as a paper print.
    return print(parent, *pdf, job);
}

} // namespace dorva::ui
