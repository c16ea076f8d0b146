#pragma once
// One plot of the records charts: the three phases as lines against the records' date and time.
// The wheel zooms the time around the pointer, a dragged rectangle zooms into it, the right button
// zooms out (the plots carry no help menu), the middle button or the arrow keys pan; the point
// under the pointer shows its value, record number and time as a tooltip. However many points a
// series has, only those a screen can show are plotted: at most two a pixel column of the time
// shown, drawn again at each zoom and pan.

#include "core/records/RecordSeries.h"

#include <QChartView>

#include <array>
#include <optional>
#include <span>
#include <vector>

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace dorva::ui {

class RecordsPlot : public QChartView {
    Q_OBJECT
public:
    RecordsPlot(const QString& title, const QString& unit, QWidget* parent = nullptr);

    // The series are read where they lie, not copied: they must outlive the plot or the next call.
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
    bool viewportEvent(QEvent* event) override;

private:
    // The points of the time shown, at most two a pixel column.
    void plotShownPoints();
    // Value ticks on round numbers whatever range a zoom leaves.
    void roundValueTicks();

    QString title_;
    QString unit_;
    QDateTimeAxis* time_;
    QValueAxis* value_;
    std::array<QLineSeries*, 3> lines_{};
    // Each phase's points as the core gives them and their times on the axis, for plotting what is
    // shown and for the tooltips.
    std::array<std::span<const ChartPoint>, 3> points_;
    std::array<std::vector<double>, 3> times_;
    bool marked_ = false;
    int plottedColumns_ = 0;
    std::optional<QPointF> panFrom_;
};

} // namespace dorva::ui
