#pragma once
// The report window: the general report of the configuration, or the error report of its latest
// check, shown as rich text; the general report is saved as RTF, both print and export to PDF.

#include "core/reports/ErrorReport.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QTextEdit;

namespace dorva::ui {

class DocumentCommands;
class DocumentSession;
class PrintService;
struct PrintJob;
struct FileRequest;
struct Services;

class TFormVistaReporte : public QMainWindow {
    Q_OBJECT
public:
    TFormVistaReporte(DocumentSession& session, DocumentCommands& commands, Services& services,
                      QWidget* parent = nullptr);
    ~TFormVistaReporte() override;

    // "Re&portes" -> "&General...": saves the configuration if needed, asks for the report file,
    // builds the report, writes it as RTF and shows it.
    void MenuItemReporteGeneralClick();
    // "Re&portes" -> "&Errores...": the full check rebuilds the error report, which is shown.
    void MenuItemReporteErroresClick();
    // "&Reporte": the window with what it holds.
    void MenuItemReporteClick();
    // "Guardar": the general report as RTF again.
    void MenuItemGuardarClick();
    // "Imprimir...": whichever report is shown, through the preview (printer or PDF).
    void MenuItemImprimirClick();
    // "Exportar PDF": whichever report is shown.
    void MenuItemExportarPdfClick();
    // Every check's report comes here; the window turns into the error report.
    void errorReportBuilt(const ErrorReport& report);

    QTextEdit* RichEditReporte;
    QAction *MenuItemGuardar, *MenuItemImprimir, *MenuItemExportarPdf, *MenuItemCerrar;

private:
    void display(const ReportDocument& report, const QString& caption, bool general);
    void RichEditReporteSelectionChange();
    std::optional<std::string> askFile(const FileRequest& request);
    bool writeRtf(const std::string& path);
    PrintJob printJob();

    DocumentSession& session_;
    DocumentCommands& commands_;
    Services& services_;
    std::unique_ptr<PrintService> printing_;
    ReportDocument general_;
    // The latest error report waits here while the window is hidden.
    std::optional<ErrorReport> pendingErrors_;
};

} // namespace dorva::ui
