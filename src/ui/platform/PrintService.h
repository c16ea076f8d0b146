#pragma once
// Every print of the program goes through here: a preview with page set-up, from which the user
// prints on a printer or saves a PDF file, and a message box when the printer or the file could
// not be written, so no print fails unseen.

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace dorva::ui {

class FileDialogService;
class MessageService;

struct PrintJob {
    QString title; // the document name the print queue shows
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Paints every page on the printer; false when the printer would not start.
    std::function<bool(QPrinter&)> render;
};

class PrintService {
public:
    PrintService(MessageService& messages, FileDialogService& files);
    ~PrintService();

    // The printer with the page set-up chosen last, kept for the next print.
    QPrinter& printer();
    // "Configurar Impresora": the page set-up dialog on that printer.
    void pageSetup(QWidget* parent);
    // The preview with its page set-up, "Imprimir" and "Guardar PDF...". True when the job was
    // printed or saved.
    bool preview(QWidget* parent, const PrintJob& job);
    // Asks for a PDF file and writes the job there with the printer's page layout.
    bool saveAsPdf(const PrintJob& job);
    // Writes the job to `path` as PDF.
    bool printToPdf(const PrintJob& job, const QString& path);

private:
    // Says so when the job did not reach the printer or its file.
    bool reportOutcome(const QPrinter& target, bool painted);

    MessageService& messages_;
    FileDialogService& files_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace dorva::ui
