#include "ui/platform/PrintService.h"

#include "ui/platform/FileDialogService.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QAction>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace dorva::ui {
namespace {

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
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void PrintService::pageSetup(QWidget* parent) {
    QPageSetupDialog dialog(&printer(), parent);
    dialog.exec();
}

bool PrintService::reportOutcome(const QPrinter& target, bool painted) {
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
    if (auto* bar = dialog.findChild<QToolBar*>()) bar->addAction(pdf);
    QObject::connect(pdf, &QAction::triggered, &dialog, [&] {
        if (!saveAsPdf(job)) return;
        savedPdf = true;
        dialog.accept();
    });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    target.setPrintRange(QPrinter::AllPages);
    if (!accepted) return false;
    return savedPdf || reportOutcome(target, painted);
}

bool PrintService::saveAsPdf(const PrintJob& job) {
    const auto choice = files_.chooseSaveFile(FileRequest{.title = QStringLiteral("Guardar PDF"),
                                                          .folder = {},
                                                          .filters = {QStringLiteral("Documento PDF(*.pdf)")},
                                                          .suffixes = {"pdf"},
                                                          .proposedName = {},
                                                          .confirmOverwrite = true});
    return choice && printToPdf(job, choice->path);
}

bool PrintService::printToPdf(const PrintJob& job, const QString& path) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setDocName(job.title);
    pdf.setPageLayout(printer().pageLayout());
    pdf.setPageOrientation(job.orientation);
    return reportOutcome(pdf, job.render(pdf));
}

} // namespace dorva::ui
