#include "ui/records/RecordsPlot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace dorva::ui {
namespace {

constexpr std::array<const char*, 3> kPhases{"Fase R", "Fase S", "Fase T"};
const std::array<QColor, 3> kColours{QColor(200, 30, 30), QColor(30, 140, 30), QColor(30, 60, 200)};
constexpr int kTicks = 5;

QString number(double value) { return QString::number(value, 'g', 4); }

// The smallest of 1, 2 or 5 times a power of ten that is at least `value`, so the ticks read well.
double roundUp(double value) {
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= value) return step * power;
    return 10 * power;
}

} // namespace

RecordsPlot::RecordsPlot(const QString& title, const QString& unit, QWidget* parent)
    : QWidget(parent), title_(title), unit_(unit) {
    setMinimumSize(280, 200);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void RecordsPlot::setSeries(const PhaseSeries& series) {
    series_ = series;
    update();
}

void RecordsPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(0, 4, width(), line), Qt::AlignHCenter, title_);
    painter.setFont(font());

    double minX = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (const auto& phase : series_)
        for (const ChartPoint& point : phase) {
            minX = any ? std::min(minX, point.x) : point.x;
            maxX = any ? std::max(maxX, point.x) : point.x;
            maxY = std::max(maxY, point.value);
            any = true;
        }
    // Title and unit above; tick labels, axis title and legend below.
    const QRect plot(metrics.horizontalAdvance("00000") + 12, 2 * line + 8,
                     width() - metrics.horizontalAdvance("00000") - 24, height() - 5 * line - 32);
    if (plot.width() < 20 || plot.height() < 20) return;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(plot);
    if (!any) {
        painter.drawText(plot, Qt::AlignCenter, "Sin mediciones");
        return;
    }
    minX = std::floor(minX) - 1;
    maxX = std::ceil(maxX) + 1;
    maxY = roundUp(maxY <= 0 ? 1 : maxY * 1.05);
    auto at = [&](double x, double y) {
        return QPointF(plot.left() + (x - minX) / (maxX - minX) * plot.width(), plot.bottom() - y / maxY * plot.height());
    };
    for (int t = 0; t <= kTicks; ++t) {
        const double y = maxY * t / kTicks;
        const QPointF left = at(minX, y);
        painter.drawLine(left, left - QPointF(4, 0));
        painter.drawText(QRectF(0, left.y() - line / 2.0, plot.left() - 6, line), Qt::AlignRight | Qt::AlignVCenter,
                         number(y));
    }
    // Record numbers are whole: ticks on whole numbers only.
    const double step = std::max(1.0, std::ceil((maxX - minX) / kTicks));
    for (double x = minX; x <= maxX; x += step) {
        const QPointF bottom = at(x, 0);
        painter.drawLine(bottom, bottom + QPointF(0, 4));
        painter.drawText(QRectF(bottom.x() - 30, plot.bottom() + 5, 60, line), Qt::AlignHCenter,
                         QString::number(std::lround(x)));
    }
    painter.drawText(QRect(0, line + 4, plot.left(), line), Qt::AlignRight, unit_);
    painter.drawText(QRect(plot.left(), plot.bottom() + line + 6, plot.width(), line), Qt::AlignHCenter, "Registro");
    int legendX = plot.left();
    for (std::size_t phase = 0; phase < series_.size(); ++phase) {
        painter.setPen(QPen(kColours[phase], 2));
        painter.setBrush(kColours[phase]);
        QPainterPath path;
        for (const ChartPoint& point : series_[phase]) {
            const QPointF p = at(point.x, point.value);
            if (path.elementCount() == 0) path.moveTo(p);
            else path.lineTo(p);
            painter.drawEllipse(p, 3, 3);
        }
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        const int legendY = plot.bottom() + 2 * line + 14;
        painter.drawLine(legendX, legendY + line / 2, legendX + 16, legendY + line / 2);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(legendX + 20, legendY, 80, line, Qt::AlignLeft, kPhases[phase]);
        legendX += 20 + metrics.horizontalAdvance(kPhases[phase]) + 20;
    }
}

} // namespace dorva::ui
