#pragma once
// The records as charts: for the openings and the closings, the three phase currents and the
// operating times against the record number; failed measurements are left out and said so.
// Painted directly, four plots side by side.

#include "core/records/RecordSeries.h"

#include <QWidget>

class QLabel;

namespace dorva::ui {

class RecordsPlot;

class RecordsChart : public QWidget {
    Q_OBJECT
public:
    explicit RecordsChart(QWidget* parent = nullptr);

    void showRecords(const RecordTable& records);
    // "Se omitieron ..." or empty.
    QString skippedText() const;
    const RecordCharts& charts() const { return charts_; }

private:
    RecordCharts charts_;
    std::array<RecordsPlot*, 4> plots_{};
    QLabel* skipped_;
};

} // namespace dorva::ui
