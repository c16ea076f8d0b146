#pragma once
// Every print of the program goes through here: a preview with page set-up, from which the user
// prints on a printer or saves a PDF file, and a message box when the printer or the file could
// not be written, so no print fails unseen. A job of many pages (a paged job) is laid out for the
// printer it goes to and drawn one page at a time, in a page view of the program's own and on
// paper, so whatever its size no more than a few pages are held at once.

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPainter;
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

// A paged job laid out for one printer.
struct PagedDocument {
    int pages = 0;
    // Draws a page (from 0) in the printer's pixels, from the page's printable area's corner.
    std::function<void(QPainter&, int page)> draw;
};

struct PagedJob {
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // The job on that printer: the chosen page numbers (from 1), or every page when none.
    std::function<PagedDocument(QPrinter&, std::optional<std::pair<int, int>> chosenPages)> layout;
};

// Draws the document's pages on `target` one after another; `shown(page)` is told each page
// before it is drawn and stops the print when it answers false. The pages printed; -1 when the
// printer would not start.
int printDocument(QPrinter& target, const PagedDocument& document, const std::function<bool(int)>& shown = {});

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

    // The paged job in the page view: pages drawn as they come into view, from which the user
    // prints (every page or a range) or saves a PDF.
    void preview(QWidget* parent, const PagedJob& job);
    // Prints the job on `target`, the pages its print range chose, page after page under a
    // progress bar with "Cancelar". True when every page was written; a cancelled PDF file is
    // removed, and a failure is said.
    bool print(QWidget* parent, QPrinter& target, const PagedJob& job);
    // Asks for a PDF file and writes every page of the job there with the printer's page layout.
    bool saveAsPdf(QWidget* parent, const PagedJob& job);

private:
    // Says so when the job did not reach the printer or its file.
    bool reportOutcome(const QPrinter& target, bool painted);
    // A PDF printer with the page layout of the printer.
    std::unique_ptr<QPrinter> pdfPrinter(const QString& path, const QString& title,
                                         QPageLayout::Orientation orientation);
    std::optional<QString> choosePdf();

    MessageService& messages_;
    FileDialogService& files_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace dorva::ui
