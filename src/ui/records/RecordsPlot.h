#pragma once
// One plot of the records charts: the three phases as lines with points, axes with a few ticks
// and a legend.

#include "core/records/RecordSeries.h"

#include <QWidget>

namespace dorva::ui {

class RecordsPlot : public QWidget {
    Q_OBJECT
public:
    RecordsPlot(const QString& title, const QString& unit, QWidget* parent = nullptr);

    void setSeries(const PhaseSeries& series);
    QSize sizeHint() const override { return {420, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QString unit_;
    PhaseSeries series_;
};

} // namespace dorva::ui
