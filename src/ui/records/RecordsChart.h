#pragma once
// The records as charts: for the openings and the closings, the three phase currents and the
// operating times against the records' date and time; failed measurements are left out and said
// so. Four plots side by side that zoom and pan, and export together to PNG or PDF.

#include "core/records/RecordSeries.h"
#include "ui/platform/PrintService.h"

#include <QWidget>

class QAction;
class QLabel;

namespace dorva::ui {

class FileDialogService;
class MessageService;
class RecordsPlot;

class RecordsChart : public QWidget {
    Q_OBJECT
public:
    RecordsChart(MessageService& messages, FileDialogService& files, QWidget* parent = nullptr);

    void showRecords(const RecordTable& records);
    // "Se omitieron ..." or empty.
    QString skippedText() const;
    const RecordCharts& charts() const { return charts_; }
    // Corrientes de apertura, Tiempos de apertura, Corrientes de cierre, Tiempos de cierre.
    RecordsPlot* plot(std::size_t index) const { return plots_.at(index); }

    // "Exportar PNG...", "Exportar PDF...": the four plots as they are shown.
    void ButtonExportarPngClick();
    void ButtonExportarPdfClick();
    // The four plots drawn on a page, scaled to fit; false when the printer would not start.
    bool renderPlots(QPrinter& printer);

    QAction *ButtonRestablecerZoom, *ButtonExportarPng, *ButtonExportarPdf;

private:
    MessageService& messages_;
    FileDialogService& files_;
    PrintService printing_;
    RecordCharts charts_;
    QWidget* plotArea_;
    std::array<RecordsPlot*, 4> plots_{};
    QLabel* skipped_;
};

} // namespace dorva::ui
