#pragma once
// The preview of a paged job: its pages one under another, each drawn when it comes into view, so
// a job of hundreds of thousands of pages opens at once and holds no page it does not show. From
// here the user prints (every page or a range, as the print dialog chooses) or saves a PDF of every
// page.

#include "ui/platform/PrintService.h"

#include <QDialog>

class QAction;
class QLabel;
class QPrinter;

namespace dorva::ui {

class PageView;

class PagePreview : public QDialog {
    Q_OBJECT
public:
    PagePreview(PrintService& printing, const PagedJob& job, QWidget* parent = nullptr);
    ~PagePreview() override;

    int pageCount() const { return document_.pages; }
    // The page at the top of the view (from 0).
    int currentPage() const;
    void showPage(int page);
    // "Imprimir...": the print dialog, pages 1 to the count offered, then the print; the preview
    // closes once printed.
    void ButtonImprimirClick();
    // The printer "Imprimir..." prints on, and a print on it as its print range stands; true when
    // printed.
    QPrinter& printer();
    bool printOnPrinter();

    QAction *ButtonImprimir, *ButtonGuardarPdf;

private:
    void showCurrentPage();

    PrintService& printing_;
    PagedJob job_;
    PagedDocument document_;
    PageView* view_;
    QLabel* pageLabel_;
};

} // namespace dorva::ui
