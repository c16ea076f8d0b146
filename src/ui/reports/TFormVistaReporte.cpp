/*
 * A window that shows either the general report or the latest error report in a read-only text
 * edit, and saves, prints or exports it. The session's current error report is taken at
 * construction. Later ones arrive through errorReportBuilt and wait in pendingErrors_ while the
 * window is hidden, until MenuItemReporteClick shows them. The general report is kept in general_
 * so "Guardar" can write it as RTF again. Printing and PDF export both draw whatever the text edit
 * holds, through printReport, and selecting text sets a tooltip with a hint about it.
 */
#include "ui/reports/TFormVistaReporte.h"

#include "core/fileformat/ConfigFile.h"
#include "core/reports/GeneralReport.h"
#include "core/reports/ReportHint.h"
#include "core/reports/RtfWriter.h"
#include "ui/document/DocumentCommands.h"
#include "ui/document/DocumentSession.h"
#include "ui/platform/DateLocale.h"
#include "ui/platform/FileDialogService.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/PrintService.h"
#include "ui/platform/QtText.h"
#include "ui/platform/Services.h"
#include "ui/reports/ReportRendering.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTextEdit>

namespace dorva::ui {
namespace {

// The error text is put on its own line only when there is one.
Message cannotWrite(const std::string& path, const std::string& error) {
    return Message{"No se puede guardar el archivo\n" + path + (error.empty() ? "" : "\n" + error), kTitleError,
                   MessageIcon::Error};
}

} // namespace

TFormVistaReporte::~TFormVistaReporte() = default;

TFormVistaReporte::TFormVistaReporte(DocumentSession& session, DocumentCommands& commands, Services& services,
                                     QWidget* parent)
    : QMainWindow(parent, Qt::Window), session_(session), commands_(commands), services_(services),
      printing_(std::make_unique<PrintService>(services.messages, services.files)) {
    setObjectName("TFormVistaReporte");
    setHelpTopic(this, 16000);
    resize(800, 600);
    RichEditReporte = new QTextEdit;
    RichEditReporte->setObjectName("RichEditReporte");
    RichEditReporte->setReadOnly(true);
    // With no wrapping, tab-aligned columns stay on one line, and the scroll bars reach what runs
    // past the edge.
    RichEditReporte->setLineWrapMode(QTextEdit::NoWrap);
    RichEditReporte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditReporte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setCentralWidget(RichEditReporte);
    QMenu* archivo = menuBar()->addMenu("Archivo");
    archivo->setObjectName("MenuItemArchivo");
    MenuItemGuardar = archivo->addAction("Guardar");
    MenuItemGuardar->setObjectName("MenuItemGuardar");
    MenuItemImprimir = archivo->addAction("Imprimir...");
    MenuItemImprimir->setObjectName("MenuItemImprimir");
    MenuItemImprimir->setShortcut(QKeySequence::Print);
    MenuItemExportarPdf = archivo->addAction("Exportar PDF");
    MenuItemExportarPdf->setObjectName("MenuItemExportarPdf");
    MenuItemCerrar = archivo->addAction("Cerrar");
    MenuItemCerrar->setObjectName("MenuItemCerrar");
    MenuItemCerrar->setShortcut(QKeySequence("F4"));
    connect(MenuItemGuardar, &QAction::triggered, this, &TFormVistaReporte::MenuItemGuardarClick);
    connect(MenuItemImprimir, &QAction::triggered, this, &TFormVistaReporte::MenuItemImprimirClick);
    connect(MenuItemExportarPdf, &QAction::triggered, this, &TFormVistaReporte::MenuItemExportarPdfClick);
    // "Cerrar" only hides the window, so the object and the report it holds are still there the
    // next time it is shown.
    connect(MenuItemCerrar, &QAction::triggered, this, &QWidget::hide);
    connect(RichEditReporte, &QTextEdit::selectionChanged, this, &TFormVistaReporte::RichEditReporteSelectionChange);
    // The window is not visible yet, so the session's current error report is only stored as
    // pending here.
    errorReportBuilt(session_.errorReport());
}

void TFormVistaReporte::display(const ReportDocument& report, const QString& caption, bool general) {
    setWindowTitle(caption);
    // "Guardar" writes general_, so it is enabled only while the general report is the one shown.
    MenuItemGuardar->setEnabled(general);
    // The hint handler stays away while the text is written.
    const QSignalBlocker quiet(RichEditReporte);
    RichEditReporte->setEnabled(false);
    renderReport(report, *RichEditReporte->document());
    // The cursor goes back to the start, so the report opens at its top rather than where the last
    // insert left it.
    RichEditReporte->moveCursor(QTextCursor::Start);
    RichEditReporte->setEnabled(true);
}

void TFormVistaReporte::errorReportBuilt(const ErrorReport& report) {
    pendingErrors_ = report;
    // While the window is hidden the report only waits; a newer report replaces the waiting one,
    // and MenuItemReporteClick shows it later.
    if (!isVisible()) return;
    display(pendingErrors_->report, kErrorReportTitle, false);
    // Once shown, the pending report is cleared, so a later MenuItemReporteClick does not draw it
    // again over another report.
    pendingErrors_.reset();
}

void TFormVistaReporte::MenuItemReporteClick() {
    // A waiting error report takes the place of whatever the window last showed.
    if (pendingErrors_) {
        display(pendingErrors_->report, kErrorReportTitle, false);
        pendingErrors_.reset();
    }
    QMainWindow::show();
    raise();
}

void TFormVistaReporte::MenuItemReporteErroresClick() {
    setWindowTitle(kErrorReportTitle);
    MenuItemGuardar->setEnabled(false);
    // The check runs on every table code, and MenuItemReporteClick then shows any error report
    // left waiting.
    session_.apply(checkEdit({session_.variant().tableCodes.all}));
    MenuItemReporteClick();
}

std::optional<std::string> TFormVistaReporte::askFile(const FileRequest& request) {
    const auto choice = services_.files.chooseSaveFile(request);
    if (!choice) return std::nullopt;
    return toStd(choice->path);
}

bool TFormVistaReporte::writeRtf(const std::string& path) {
    std::string error;
    if (saveBytesAtomically(path, dorva::writeRtf(general_), &error)) return true;
    services_.messages.show(cannotWrite(path, error));
    return false;
}

void TFormVistaReporte::MenuItemReporteGeneralClick() {
    if (session_.isModified()) {
        const Message ask{kSaveBeforeReport, kTitleWarning, MessageIcon::Question, MessageButtons::YesNo};
        // Because of short-circuiting, saveFirst runs only after a Yes; a No, or a save that
        // fails, ends here with no report built.
        if (services_.messages.show(ask) != MessageAnswer::Yes || !commands_.saveFirst()) return;
    }
    const auto path = askFile(FileRequest{.title = toQ(kReportSaveTitle),
                                          .folder = commands_.workingFolder(),
                                          .filters = {toQ(kReportFileFilter).section('|', 0, 0)},
                                          .suffixes = {"rtf"},
                                          .proposedName = toQ(proposedReportName(session_.name())),
                                          .confirmOverwrite = true,
                                          .confirmCreate = true});
    // Cancelling the file dialog leaves the window as it was.
    if (!path) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    session_.apply(checkEdit({session_.variant().tableCodes.all}));
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = dateLocale();
    // The header carries the session's name and the current date and time, each in the short
    // format of dateLocale.
    general_ = buildGeneralReport(session_.document(),
                                  ReportHeader{session_.name(), toStd(locale.toString(now.date(), QLocale::ShortFormat)),
                                               toStd(locale.toString(now.time(), QLocale::ShortFormat))});
    // Any waiting error report is dropped, so the next MenuItemReporteClick keeps the general
    // report on screen.
    pendingErrors_.reset();
    display(general_, toQ(kGeneralReportCaption) + toQ(*path), true);
    // The wait cursor is restored before writing, so a failure message appears with the normal
    // cursor.
    QApplication::restoreOverrideCursor();
    // When writing fails, the message is shown and the window is not brought up, although it
    // already holds the new report.
    if (!writeRtf(*path)) return;
    QMainWindow::show();
    raise();
}

void TFormVistaReporte::MenuItemGuardarClick() {
    const auto path = askFile(FileRequest{.title = toQ(kReportSaveTitle),
                                          .folder = commands_.workingFolder(),
                                          .filters = {toQ(kReportFileFilter).section('|', 0, 0)},
                                          .suffixes = {"rtf"},
                                          .proposedName = {},
                                          .confirmOverwrite = true,
                                          .confirmCreate = true});
    // This writes general_, the last general report built.
    if (path) writeRtf(*path);
}

void TFormVistaReporte::MenuItemExportarPdfClick() {
    const auto path = askFile(FileRequest{.title = "Exportar PDF",
                                          .folder = commands_.workingFolder(),
                                          .filters = {"Documento PDF(*.pdf)"},
                                          .suffixes = {"pdf"},
                                          .proposedName = {},
                                          .confirmOverwrite = true,
                                          .confirmCreate = true});
    // The PDF uses the same job as the preview, so its pages match the printed ones.
    if (path) printing_->printToPdf(printJob(), toQ(*path));
}

PrintJob TFormVistaReporte::printJob() {
    // The lambda reads the text edit when the job runs, not when it is made, so it prints whatever
    // is shown at that moment.
    return PrintJob{windowTitle(), QPageLayout::Portrait,
                    [this](QPrinter& printer) { return printReport(*RichEditReporte->document(), printer); }};
}

void TFormVistaReporte::MenuItemImprimirClick() { printing_->preview(this, printJob()); }

void TFormVistaReporte::RichEditReporteSelectionChange() {
    // The tooltip is cleared first, so an empty or blank selection leaves no tooltip.
    RichEditReporte->setToolTip({});
    const QString selected = RichEditReporte->textCursor().selectedText().trimmed();
    if (selected.isEmpty()) return;
    // The hint comes from the document and the workspace's pick lists, for the trimmed selected
    // text.
    RichEditReporte->setToolTip(toQ(reportHint(session_.document(), session_.workspace().pickLists(), toStd(selected))));
}

} // namespace dorva::ui
