/*
 * Plots the three phases of one records series as chart lines against local date and time, and
 * turns wheel, key and mouse input into zooming and panning. setSeries converts each phase's clock
 * readings once into axis milliseconds (times_), kept beside a span over the core's points
 * (points_), and then sets both axes. After that, any change of the time axis's range, or of the
 * plot area's width in whole pixels, runs plotShownPoints, which replaces each line with the
 * points drawnPoints picks for the time shown. The input handlers only zoom or scroll the chart,
 * so their effect reaches the lines through that same signal. pointText searches times_ and
 * points_ directly, never the lines.
 */
#include "ui/records/RecordsPlot.h"

#include "ui/platform/ScreenDecimal.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dorva::ui {
namespace {

constexpr std::array<const char*, 3> kPhases{"Fase R", "Fase S", "Fase T"};
const std::array<QColor, 3> kColours{QColor(200, 30, 30), QColor(30, 140, 30), QColor(30, 60, 200)};
constexpr std::size_t kMostMarkedPoints = 500;
constexpr double kWheelStep = 1.25;
// One hour in milliseconds, the unit of the time axis.
constexpr qint64 kHour = 3600 * 1000;
const char* kMomentFormat = "dd/MM/yyyy HH:mm:ss";

// One day in seconds, the unit of the clock readings.
constexpr long long kDay = 86400;

// Whole days since 1970, rounded down for negative readings too. So -1 gives day -1, not 0, and
// the second of the day that localMoment takes from it stays within 0 to 86399.
long long dayOf(long long moment) { return moment >= 0 ? moment / kDay : -((-moment + kDay - 1) / kDay); }

// The unit's clock reading as this computer's local time.
QDateTime localMoment(long long moment) {
    // The Julian day of 1 January 1970. The QDateTime is built without a time zone, so Qt reads it
    // as local time. Example: 90000 is day 1 and 3600 s into it, giving 01:00:00 on 2 January
    // 1970, local.
    constexpr qint64 kJulianDayOf1970 = 2440588;
    const long long day = dayOf(moment);
    return QDateTime(QDate::fromJulianDay(kJulianDayOf1970 + day),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>((moment - day * kDay) * 1000)));
}

// Clock readings in time order as the axis's milliseconds. Converting each through the local time
// zone costs microseconds; the zone's offset is looked up once a day instead, and every reading is
// converted only on a day when the offset changes.
class LocalClock {
public:
    double msecs(long long moment) {
        const long long day = dayOf(moment);
        // On a new day, the offsets at its first and last second are compared. Equal offsets mean
        // no zone change falls within that day.
        if (day != day_) {
            day_ = day;
            const int start = localMoment(day * kDay).offsetFromUtc();
            const int end = localMoment(day * kDay + kDay - 1).offsetFromUtc();
            steadyOffset_ = start == end ? std::optional(start) : std::nullopt;
        }
        // With one offset all day, the local reading minus the offset is UTC seconds. At UTC+1
        // (offset 3600), 90000 gives 86400 s, which is 86400000 ms.
        if (steadyOffset_) return static_cast<double>(moment - *steadyOffset_) * 1000;
        return static_cast<double>(localMoment(moment).toMSecsSinceEpoch());
    }

private:
    // Starts at the lowest value, so the first call always looks the offsets up.
    long long day_ = std::numeric_limits<long long>::min();
    std::optional<int> steadyOffset_;
};

// 1, 2 or 5 times a power of ten, for about `ticks` intervals across `span`.
double roundStep(double span, int ticks) {
    const double raw = span / ticks;
    // A zero, negative, NaN or infinite span gives step 1 rather than a log10 of nonsense.
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double leading = raw / power;
    // Example: span 37 over 5 ticks gives raw 7.4, power 1, leading 7.4, so the step is 10. Span
    // 0.9 gives raw 0.18 and leading 1.8, so the step is 0.2.
    return (leading <= 1 ? 1 : leading <= 2 ? 2 : leading <= 5 ? 5 : 10) * power;
}

QString number(double value) {
    // Eight significant digits, written with the screen's decimal separator.
    QString text = QString::number(value, 'g', 8);
    if (screenDecimalSeparator() == ',') text.replace('.', ',');
    return text;
}

} // namespace

RecordsPlot::RecordsPlot(const QString& title, const QString& unit, QWidget* parent)
    : QChartView(parent), title_(title), unit_(unit), time_(new QDateTimeAxis), value_(new QValueAxis) {
    setMinimumSize(280, 200);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The right button zooms out: no pop-up menu here.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* plot = new QChart;
    plot->setTitle(title);
    plot->legend()->setAlignment(Qt::AlignBottom);
    time_->setFormat("dd/MM/yy HH:mm");
    time_->setTitleText("Fecha y hora");
    time_->setTickCount(5);
    value_->setTitleText(unit);
    value_->setLabelFormat("%g");
    plot->addAxis(time_, Qt::AlignBottom);
    plot->addAxis(value_, Qt::AlignLeft);
    // One line per phase, each tied to the shared axes so that all three zoom and scroll together.
    for (std::size_t phase = 0; phase < lines_.size(); ++phase) {
        auto* line = new QLineSeries;
        line->setName(kPhases[phase]);
        line->setUseOpenGL(false);
        plot->addSeries(line);
        line->attachAxis(time_);
        line->attachAxis(value_);
        lines_[phase] = line;
    }
    setChart(plot);
    // A zoom, rubber band, scroll or new range shows up as a time range change, which replots the
    // shown points.
    connect(time_, &QDateTimeAxis::rangeChanged, this, &RecordsPlot::plotShownPoints);
    connect(value_, &QValueAxis::rangeChanged, this, &RecordsPlot::roundValueTicks);
    // A resize only replots when the whole-pixel width differs from the one last plotted for.
    connect(plot, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        if (static_cast<int>(area.width()) != plottedColumns_) plotShownPoints();
    });
}

void RecordsPlot::setSeries(const PhaseSeries& series) {
    qint64 first = 0, last = 0;
    double top = 0;
    bool any = false;
    std::size_t count = 0;
    for (std::size_t phase = 0; phase < lines_.size(); ++phase) {
        // Only a span is kept, which is why the series must outlive the plot or the next call.
        points_[phase] = series[phase];
        auto& times = times_[phase];
        times.clear();
        // Releases the previous buffer when the new series is much smaller, instead of keeping its
        // capacity.
        times.shrink_to_fit();
        times.reserve(series[phase].size());
        // A fresh clock for each phase: its day cache assumes readings in time order within one
        // phase.
        LocalClock clock;
        for (const ChartPoint& point : series[phase]) {
            const double x = clock.msecs(point.moment);
            times.push_back(x);
            // top starts at 0, so all-negative values still leave the value axis starting at 0.
            top = std::max(top, point.value);
            first = any ? std::min(first, static_cast<qint64>(x)) : static_cast<qint64>(x);
            last = any ? std::max(last, static_cast<qint64>(x)) : static_cast<qint64>(x);
            any = true;
        }
        // The longest of the three phases decides whether markers are drawn.
        count = std::max(count, times.size());
    }
    // Markers on every point only while they can be told apart and drawn quickly.
    marked_ = count <= kMostMarkedPoints;
    for (std::size_t phase = 0; phase < lines_.size(); ++phase) {
        QPen pen(kColours[phase], marked_ ? 2 : 1);
        // Without markers, a cosmetic 1-pixel pen keeps the line thin at any zoom.
        pen.setCosmetic(!marked_);
        lines_[phase]->setPen(pen);
        lines_[phase]->setPointsVisible(marked_);
    }
    // Drops any zoom of the previous series, so the ranges set below are the whole view.
    chart()->zoomReset();
    chart()->setTitle(any ? title_ : title_ + " - Sin mediciones");
    // A single moment still needs a span to be drawn across.
    if (first == last) {
        first -= kHour;
        last += kHour;
    }
    time_->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    // 5% headroom above the highest value. With no positive value the axis runs from 0 to 1.
    value_->setRange(0, top > 0 ? top * 1.05 : 1);
    value_->applyNiceNumbers();
    // The points have changed, so they are plotted here whatever the axes' signals did.
    plotShownPoints();
}

void RecordsPlot::plotShownPoints() {
    // Recorded so that plotAreaChanged can tell whether the width really changed.
    plottedColumns_ = static_cast<int>(chart()->plotArea().width());
    const double from = static_cast<double>(time_->min().toMSecsSinceEpoch());
    const double to = static_cast<double>(time_->max().toMSecsSinceEpoch());
    for (std::size_t phase = 0; phase < lines_.size(); ++phase) {
        QList<QPointF> plotted;
        // drawnPoints returns indexes that serve both times_ and points_ of the phase.
        for (const std::size_t i : drawnPoints(times_[phase], points_[phase], from, to, plottedColumns_))
            plotted.append(QPointF(times_[phase][i], points_[phase][i].value));
        // One replace per line swaps all its points at once.
        lines_[phase]->replace(plotted);
    }
}

void RecordsPlot::roundValueTicks() {
    value_->setTickType(QValueAxis::TicksDynamic);
    value_->setTickAnchor(0);
    // Ticks start from 0 at about five intervals over the current range. Example: 0 to 37 gives
    // steps of 10, so ticks fall at 0, 10, 20 and 30.
    value_->setTickInterval(roundStep(value_->max() - value_->min(), 5));
}

QString RecordsPlot::pointText(QPoint at) const {
    // Within a few pixels of the pointer, the nearest of the points of every phase, measured in
    // pixels from the axes' scales, so a crowded column is searched as quickly as an empty one.
    constexpr double kReach = 8;
    const QRectF area = chart()->plotArea();
    if (area.width() <= 0 || area.height() <= 0) return {};
    const QPointF pointer = chart()->mapToValue(chart()->mapFromScene(mapToScene(at)));
    // Example: two days across 400 pixels is 432000 ms a pixel, so the horizontal search window is
    // ±3456000 ms.
    const double msPerPixel = static_cast<double>(time_->min().msecsTo(time_->max())) / area.width();
    const double valuePerPixel = (value_->max() - value_->min()) / area.height();
    if (!(msPerPixel > 0) || !(valuePerPixel > 0)) return {};
    std::optional<std::pair<std::size_t, std::size_t>> nearest;
    // Squared pixel distance: nothing farther than 8 pixels qualifies. With `<=`, a later phase or
    // point wins a tie.
    double best = kReach * kReach;
    for (std::size_t phase = 0; phase < times_.size(); ++phase) {
        // Phases hidden from the chart are not offered.
        if (!lines_[phase]->isVisible()) continue;
        const auto& times = times_[phase];
        // Binary search: each phase's times must be ascending.
        const auto from = std::lower_bound(times.begin(), times.end(), pointer.x() - kReach * msPerPixel);
        const auto to = std::upper_bound(from, times.end(), pointer.x() + kReach * msPerPixel);
        for (auto it = from; it != to; ++it) {
            const auto i = static_cast<std::size_t>(it - times.begin());
            const double dx = (*it - pointer.x()) / msPerPixel;
            const double dy = (points_[phase][i].value - pointer.y()) / valuePerPixel;
            if (dx * dx + dy * dy <= best) {
                best = dx * dx + dy * dy;
                nearest = std::pair{phase, i};
            }
        }
    }
    if (!nearest) return {};
    const ChartPoint& point = points_[nearest->first][nearest->second];
    // Example text: "Fase R: 12,5 A", then "Registro 42", then the local date and time.
    return QStringLiteral("%1: %2 %3\nRegistro %4\n%5")
        .arg(kPhases[nearest->first], number(point.value), unit_, QString::number(point.number),
             localMoment(point.moment).toString(kMomentFormat));
}

// The right button's press would open a pop-up menu; the plot zooms out on its release instead.
bool RecordsPlot::viewportEvent(QEvent* event) {
    // Swallowed, so the right button's release reaches QChartView's zoom-out without a menu
    // opening first.
    if (event->type() == QEvent::ContextMenu) {
        event->accept();
        return true;
    }
    return QChartView::viewportEvent(event);
}

void RecordsPlot::wheelEvent(QWheelEvent* event) {
    // A wheel turned forwards zooms in by 1.25. Any other turn zooms out by 1/1.25.
    const double factor = event->angleDelta().y() > 0 ? kWheelStep : 1 / kWheelStep;
    const QRectF area = chart()->plotArea();
    const double x =
        std::clamp(chart()->mapFromScene(mapToScene(event->position().toPoint())).x(), area.left(), area.right());
    // The time under the pointer stays where it is.
    const double left = x - (x - area.left()) / factor;
    // Example: area left 50, width 400, pointer at 250, factor 1.25. The new rect starts at 90 and
    // is 320 wide, so the pointer stays at half the width. The full height keeps the value axis as
    // it was.
    chart()->zoomIn(QRectF(left, area.top(), area.width() / factor, area.height()));
    event->accept();
}

void RecordsPlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        // The middle button starts a pan. It is not passed on to QChartView's own mouse handling.
        panFrom_ = event->position();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void RecordsPlot::mouseMoveEvent(QMouseEvent* event) {
    if (panFrom_) {
        const QPointF moved = event->position() - *panFrom_;
        // x is negated but y is not, because screen y grows downwards while values grow upwards.
        // Either way, the plotted content follows the pointer.
        chart()->scroll(-moved.x(), moved.y());
        // Each move scrolls only by the distance since the last one.
        panFrom_ = event->position();
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
    // Shown again at each move over a point: a tooltip left up hides itself after a while.
    const QString text = pointText(event->position().toPoint());
    // Also set as the widget's tooltip, which follows the point under the pointer.
    setToolTip(text);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

void RecordsPlot::mouseReleaseEvent(QMouseEvent* event) {
    // Only the middle button ends a pan. Other buttons' releases still go to QChartView, for
    // rubber band and zoom-out.
    if (event->button() == Qt::MiddleButton && panFrom_) {
        panFrom_.reset();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void RecordsPlot::keyPressEvent(QKeyEvent* event) {
    // A tenth of the plot width in pixels, used for vertical steps as well.
    const double step = chart()->plotArea().width() / 10;
    switch (event->key()) {
    case Qt::Key_Left:
        chart()->scroll(-step, 0);
        break;
    case Qt::Key_Right:
        chart()->scroll(step, 0);
        break;
    case Qt::Key_Up:
        chart()->scroll(0, step);
        break;
    case Qt::Key_Down:
        chart()->scroll(0, -step);
        break;
    case Qt::Key_Plus:
        // Zooms about the plot's centre by the same factor as the wheel.
        chart()->zoom(kWheelStep);
        break;
    case Qt::Key_Minus:
        chart()->zoom(1 / kWheelStep);
        break;
    default:
        // Keys not handled here are left unaccepted, for QChartView and the parents.
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace dorva::ui
