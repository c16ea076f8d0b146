#pragma once
// One plot of the records charts: the three phases as lines against the records' date and time.
// The wheel zooms the time around the pointer, a dragged rectangle zooms into it, the right button
// zooms out, the middle button or the arrow keys pan; the point under the pointer shows its value,
// record number and time as a tooltip.

#include "core/records/RecordSeries.h"

#include <QChartView>

#include <array>
#include <optional>
#include <vector>

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace dorva::ui {

class RecordsPlot : public QChartView {
    Q_OBJECT
public:
    RecordsPlot(const QString& title, const QString& unit, QWidget* parent = nullptr);

    void setSeries(const PhaseSeries& series);
    // The tooltip of the point under `at` (in the view): phase, value, record number and moment;
    // empty when no point is near.
    QString pointText(QPoint at) const;

    QDateTimeAxis* timeAxis() const { return time_; }
    QValueAxis* valueAxis() const { return value_; }
    QLineSeries* phaseSeries(std::size_t phase) const { return lines_.at(phase); }
    QSize sizeHint() const override { return {420, 260}; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString title_;
    QString unit_;
    QDateTimeAxis* time_;
    QValueAxis* value_;
    std::array<QLineSeries*, 3> lines_{};
    // Each phase's points as the core gives them, beside the plotted ones, for the tooltips.
    std::array<std::vector<ChartPoint>, 3> points_;
    std::array<std::vector<double>, 3> times_;
    std::optional<QPointF> panFrom_;
};

} // namespace dorva::ui
