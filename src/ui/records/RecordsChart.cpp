/*
 * Shows the records as four plots in a two-by-two grid, under a toolbar that resets zoom on every
 * plot and exports the grid as PNG or PDF. showRecords recomputes the chart data from a record
 * table, hands each series to its plot and sets a label saying what was left out. The PDF export
 * goes through the print service, whose callback renderPlots paints the whole plot area, scaled,
 * onto one page.
 */
#include "ui/records/RecordsChart.h"

#include "ui/platform/FileDialogService.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"
#include "ui/records/RecordsPlot.h"

#include <QAction>
#include <QChart>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace dorva::ui {

RecordsChart::RecordsChart(MessageService& messages, FileDialogService& files, QWidget* parent)
    : QWidget(parent), messages_(messages), files_(files), printing_(messages, files), plotArea_(new QWidget),
      skipped_(new QLabel) {
    setObjectName("RecordsChart");
    auto* bar = new QToolBar;
    bar->setObjectName("ToolBarGraficos");
    ButtonRestablecerZoom = bar->addAction(QStringLiteral("Restablecer zoom"));
    ButtonRestablecerZoom->setObjectName("ButtonRestablecerZoom");
    ButtonRestablecerZoom->setToolTip(QStringLiteral(
        "Vuelve a mostrar todos los registros (rueda o rectángulo: zoom; botón derecho: alejar; botón central o "
        "flechas: desplazar)"));
    ButtonExportarPng = bar->addAction(QStringLiteral("Exportar PNG..."));
    ButtonExportarPng->setObjectName("ButtonExportarPng");
    ButtonExportarPdf = bar->addAction(QStringLiteral("Exportar PDF..."));
    ButtonExportarPdf->setObjectName("ButtonExportarPdf");
    connect(ButtonRestablecerZoom, &QAction::triggered, this, [this] {
        for (RecordsPlot* plot : plots_)
            plot->chart()->zoomReset();
    });
    connect(ButtonExportarPng, &QAction::triggered, this, &RecordsChart::ButtonExportarPngClick);
    connect(ButtonExportarPdf, &QAction::triggered, this, &RecordsChart::ButtonExportarPdfClick);

    plotArea_->setObjectName("PanelGraficos");
    auto* grid = new QGridLayout(plotArea_);
    const std::array<std::pair<const char*, const char*>, 4> plots{{{"Corrientes de apertura", "A"},
                                                                    {"Tiempos de apertura", "ms"},
                                                                    {"Corrientes de cierre", "A"},
                                                                    {"Tiempos de cierre", "ms"}}};
    // plots_ and the titles line up by index, with i / 2 giving the row and i % 2 the column;
    // index 2, the closing currents, lands at row 1, column 0.
    for (std::size_t i = 0; i < plots_.size(); ++i) {
        plots_[i] = new RecordsPlot(QString::fromUtf8(plots[i].first), plots[i].second);
        grid->addWidget(plots_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    skipped_->setObjectName("LabelMedicionesOmitidas");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(plotArea_, 1);
    layout->addWidget(skipped_);
    // Showing an empty table sets every plot and the label from the start.
    showRecords({});
}

void RecordsChart::showRecords(const RecordTable& records) {
    charts_ = recordCharts(records);
    plots_[0]->setSeries(charts_.opening.currents);
    plots_[1]->setSeries(charts_.opening.times);
    plots_[2]->setSeries(charts_.closing.currents);
    plots_[3]->setSeries(charts_.closing.times);
    QStringList left;
    if (charts_.skipped > 0)
        left << QStringLiteral("Se omitieron %1 mediciones fallidas (corrientes negativas o tiempos 255).")
                    .arg(charts_.skipped);
    if (charts_.undated > 0)
        left << QStringLiteral("Se omitieron %1 registros sin fecha u hora válidas.").arg(charts_.undated);
    // With nothing omitted the list is empty and the label is cleared; when both notes are present
    // they are joined by one blank.
    skipped_->setText(left.join(' '));
}

QString RecordsChart::skippedText() const { return skipped_->text(); }

void RecordsChart::ButtonExportarPngClick() {
    const auto choice = files_.chooseSaveFile(FileRequest{.title = QStringLiteral("Exportar PNG"),
                                                          .folder = {},
                                                          .filters = {QStringLiteral("Imagen PNG(*.png)")},
                                                          .suffixes = {"png"},
                                                          .proposedName = QStringLiteral("registros"),
                                                          .confirmOverwrite = true});
    // Returns quietly when the user cancels or the image was written, so only a failed save
    // reaches the error box.
    if (!choice || plotArea_->grab().save(choice->path, "PNG")) return;
    messages_.show(Message{"No se pudo escribir el archivo\n" + toStd(choice->path), kTitleError, MessageIcon::Error});
}

bool RecordsChart::renderPlots(QPrinter& printer) {
    // The plots' views draw through pixmaps: at a printer's resolution they would take seconds and
    // megabytes for nothing the screen did not show.
    printer.setResolution(150);
    QPainter painter(&printer);
    // False tells the print service that the printer would not start.
    if (!painter.isActive()) return false;
    // The page's printable area in printer pixels at 150 dpi. The smaller of the width and height
    // ratios fits the whole plot area while keeping its shape: a 1500×1000 page and a 1000×800
    // area give min(1.5, 1.25) = 1.25.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = plotArea_->size();
    const double scale = std::min(page.width() / double(size.width()), page.height() / double(size.height()));
    painter.scale(scale, scale);
    // The widget paints at its on-screen size and arrangement, so the PDF shows what the screen
    // shows, only scaled.
    plotArea_->render(&painter);
    return true;
}

void RecordsChart::ButtonExportarPdfClick() {
    // The print service receives the title and landscape orientation, asks for the file and
    // reports any failure; the answer it returns is not used here.
    printing_.saveAsPdf(PrintJob{QStringLiteral("Registros - Gráficos"), QPageLayout::Landscape,
                                 [this](QPrinter& printer) { return renderPlots(printer); }});
}

} // namespace dorva::ui
