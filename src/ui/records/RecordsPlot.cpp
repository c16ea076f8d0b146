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
#include <limits>

namespace dorva::ui {
namespace {

constexpr std::array<const char*, 3> kPhases{"Fase R", "Fase S", "Fase T"};
const std::array<QColor, 3> kColours{QColor(200, 30, 30), QColor(30, 140, 30), QColor(30, 60, 200)};
// Markers on every point only while they can be told apart and drawn quickly.
constexpr std::size_t kMostMarkedPoints = 500;
constexpr double kWheelStep = 1.25;
constexpr qint64 kHour = 3600 * 1000;
const char* kMomentFormat = "dd/MM/yyyy HH:mm:ss";

constexpr long long kDay = 86400;

long long dayOf(long long moment) { return moment >= 0 ? moment / kDay : -((-moment + kDay - 1) / kDay); }

// The unit's clock reading as this computer's local time.
QDateTime localMoment(long long moment) {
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
        if (day != day_) {
            day_ = day;
            const int start = localMoment(day * kDay).offsetFromUtc();
            const int end = localMoment(day * kDay + kDay - 1).offsetFromUtc();
            steadyOffset_ = start == end ? std::optional(start) : std::nullopt;
        }
        if (steadyOffset_) return static_cast<double>(moment - *steadyOffset_) * 1000;
        return static_cast<double>(localMoment(moment).toMSecsSinceEpoch());
    }

private:
    long long day_ = std::numeric_limits<long long>::min();
    std::optional<int> steadyOffset_;
};

QString number(double value) {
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
}

void RecordsPlot::setSeries(const PhaseSeries& series) {
    qint64 first = 0, last = 0;
    double top = 0;
    bool any = false;
    for (std::size_t phase = 0; phase < lines_.size(); ++phase) {
        points_[phase] = series[phase];
        times_[phase].clear();
        times_[phase].reserve(series[phase].size());
        QList<QPointF> plotted;
        plotted.reserve(static_cast<qsizetype>(series[phase].size()));
        LocalClock clock;
        for (const ChartPoint& point : series[phase]) {
            const double x = clock.msecs(point.moment);
            times_[phase].push_back(x);
            plotted.append(QPointF(x, point.value));
            top = std::max(top, point.value);
            first = any ? std::min(first, static_cast<qint64>(x)) : static_cast<qint64>(x);
            last = any ? std::max(last, static_cast<qint64>(x)) : static_cast<qint64>(x);
            any = true;
        }
        // Many points: thin lines the painter draws without building their outline.
        const bool few = plotted.size() <= static_cast<qsizetype>(kMostMarkedPoints);
        QPen pen(kColours[phase], few ? 2 : 1);
        pen.setCosmetic(!few);
        lines_[phase]->setPen(pen);
        lines_[phase]->setPointsVisible(few);
        lines_[phase]->replace(plotted);
    }
    chart()->zoomReset();
    chart()->setTitle(any ? title_ : title_ + " - Sin mediciones");
    // A single moment still needs a span to be drawn across.
    if (first == last) {
        first -= kHour;
        last += kHour;
    }
    time_->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    value_->setRange(0, top > 0 ? top * 1.05 : 1);
    value_->applyNiceNumbers();
}

QString RecordsPlot::pointText(QPoint at) const {
    // Within a few pixels of the pointer, the nearest of the points of the moments around it.
    constexpr double kReach = 8;
    const double time = chart()->mapToValue(chart()->mapFromScene(mapToScene(at))).x();
    std::optional<std::pair<std::size_t, std::size_t>> nearest;
    double best = kReach * kReach;
    for (std::size_t phase = 0; phase < times_.size(); ++phase) {
        const auto& times = times_[phase];
        const auto after = static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), time) - times.begin());
        for (std::size_t i = after > 0 ? after - 1 : 0; i < std::min(after + 1, times.size()); ++i) {
            const QPointF shown =
                mapFromScene(chart()->mapToScene(chart()->mapToPosition(lines_[phase]->at(static_cast<qsizetype>(i)))));
            const QPointF off = shown - QPointF(at);
            const double distance = off.x() * off.x() + off.y() * off.y();
            if (distance <= best) {
                best = distance;
                nearest = std::pair{phase, i};
            }
        }
    }
    if (!nearest) return {};
    const ChartPoint& point = points_[nearest->first][nearest->second];
    return QStringLiteral("%1: %2 %3\nRegistro %4\n%5")
        .arg(kPhases[nearest->first], number(point.value), unit_, QString::number(point.number),
             localMoment(point.moment).toString(kMomentFormat));
}

void RecordsPlot::wheelEvent(QWheelEvent* event) {
    const double factor = event->angleDelta().y() > 0 ? kWheelStep : 1 / kWheelStep;
    const QRectF area = chart()->plotArea();
    const double x =
        std::clamp(chart()->mapFromScene(mapToScene(event->position().toPoint())).x(), area.left(), area.right());
    // The time under the pointer stays where it is.
    const double left = x - (x - area.left()) / factor;
    chart()->zoomIn(QRectF(left, area.top(), area.width() / factor, area.height()));
    event->accept();
}

void RecordsPlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        panFrom_ = event->position();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void RecordsPlot::mouseMoveEvent(QMouseEvent* event) {
    if (panFrom_) {
        const QPointF moved = event->position() - *panFrom_;
        chart()->scroll(-moved.x(), moved.y());
        panFrom_ = event->position();
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
    const QString text = pointText(event->position().toPoint());
    if (text == toolTip()) return;
    setToolTip(text);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

void RecordsPlot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && panFrom_) {
        panFrom_.reset();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void RecordsPlot::keyPressEvent(QKeyEvent* event) {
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
        chart()->zoom(kWheelStep);
        break;
    case Qt::Key_Minus:
        chart()->zoom(1 / kWheelStep);
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace dorva::ui
