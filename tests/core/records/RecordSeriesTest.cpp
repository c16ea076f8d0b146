#include "core/records/RecordSeries.h"

#include "RecordTables.h"

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

namespace dorva {
namespace {

// Seconds of the unit's clock for a day of 2024 and a time.
long long at(unsigned month, unsigned day, int hour, int minute, int second) {
    const auto days = std::chrono::sys_days{std::chrono::year{2024} / month / day}.time_since_epoch().count();
    return static_cast<long long>(days) * 86400 + (hour * 60 + minute) * 60 + second;
}

// Openings and closings each plot their three currents and times by date and time, earliest
// first whatever the list order; a negative current, a time of 255 and a text that is no number
// are left out and counted; other kinds are not plotted at all.
TEST(RecordSeries, PlotsMeasuredValuesInTimeOrderAndCountsTheFailedOnes) {
    const RecordTable rows = tableOf({
        "1,14/03/2024,08:15:02,Apertura,0,12.5,11.75,12,35,36,255,40,7A,",
        "2,13/03/2024,08:16:40,Cierre,1,0,0,0,60,61,62,255,11,",
        "3,12/03/2024,09:00:05,Senal,2,1,0,0,255,255,255,255,0,",
        "4,29/02/2024,10:20:30,Apertura,0,-1,10.5,x,255,255,255,33,3F,",
        "B,29/02/2024,10:20:30,Apertura,0,1,2,3,4,5,6,7,3F,",
    });
    const RecordCharts charts = recordCharts(rows);
    const long long first = at(3, 14, 8, 15, 2), leap = at(2, 29, 10, 20, 30);
    EXPECT_EQ(charts.opening.currents[0], (std::vector<ChartPoint>{{leap, 5, 1}, {first, 1, 12.5}}))
        << "Nro B is the fifth row";
    EXPECT_EQ(charts.opening.currents[1], (std::vector<ChartPoint>{{leap, 4, 10.5}, {leap, 5, 2}, {first, 1, 11.75}}))
        << "same moment: list order";
    EXPECT_EQ(charts.opening.currents[2], (std::vector<ChartPoint>{{leap, 5, 3}, {first, 1, 12}}));
    EXPECT_EQ(charts.opening.times[0], (std::vector<ChartPoint>{{leap, 5, 4}, {first, 1, 35}}));
    EXPECT_EQ(charts.opening.times[2], (std::vector<ChartPoint>{{leap, 5, 6}}));
    EXPECT_EQ(charts.closing.currents[0], (std::vector<ChartPoint>{{at(3, 13, 8, 16, 40), 2, 0}}));
    EXPECT_EQ(charts.closing.times[2], (std::vector<ChartPoint>{{at(3, 13, 8, 16, 40), 2, 62}}));
    // Row 1: Tt. Row 4: Ir, It and its three times.
    EXPECT_EQ(charts.skipped, 6);
    EXPECT_EQ(charts.undated, 0);
}

// A record the chart cannot place in time is left out whole and counted apart.
TEST(RecordSeries, RecordsWithoutAReadableMomentAreCounted) {
    const RecordTable rows = tableOf({
        "1,31/02/2024,08:15:02,Apertura,0,1,1,1,1,1,1,1,0,",
        "2,14/03/2024,24:00:00,Apertura,0,1,1,1,1,1,1,1,0,",
        "3,14/03/2024,8:15,Cierre,1,1,1,1,1,1,1,1,0,",
        "4,14-03-2024,08:15,Cierre,1,1,1,1,1,1,1,1,0,",
        "5,14/03/2024,xx,Cierre,1,1,1,1,1,1,1,1,0,",
        "6,14/03/2024,,Evento,7,1,1,1,1,1,1,1,0,",
    });
    const RecordCharts charts = recordCharts(rows);
    EXPECT_EQ(charts.undated, 3) << "the plain event is no chart's";
    EXPECT_EQ(charts.closing.times[0], (std::vector<ChartPoint>{{at(3, 14, 8, 15, 0), 3, 1}, {at(3, 14, 8, 15, 0), 4, 1}}))
        << "h:mm and hh:mm, any separators in the date";
    EXPECT_TRUE(charts.opening.currents[0].empty());
}

TEST(RecordSeries, NoRecordsGiveEmptySeries) {
    const RecordCharts charts = recordCharts(RecordTable{});
    for (const auto* series : {&charts.opening, &charts.closing})
        for (std::size_t phase = 0; phase < 3; ++phase) {
            EXPECT_TRUE(series->currents[phase].empty());
            EXPECT_TRUE(series->times[phase].empty());
        }
    EXPECT_EQ(charts.skipped, 0);
}

// A thousand points across ten columns: the lowest and highest of each column, and the points
// beside the span; zoomed in to a few points, every one of them.
TEST(RecordSeries, DrawsAtMostTwoPointsAColumnAndEveryPointOnceZoomedIn) {
    std::vector<double> times;
    std::vector<ChartPoint> points;
    for (int n = 0; n < 1000; ++n) {
        times.push_back(n);
        points.push_back({n, n, static_cast<double>((n * 37) % 101)});
    }
    points[456].value = 1000; // a peak in column 4
    points[457].value = -5;   // and a trough next to it
    const auto kept = drawnPoints(times, points, 100, 899.5, 10);
    EXPECT_LE(kept.size(), 2u * 10 + 2);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(kept.front(), 99u) << "the point before the span";
    EXPECT_EQ(kept.back(), 900u) << "the point after it";
    EXPECT_NE(std::find(kept.begin(), kept.end(), 456u), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), 457u), kept.end());
    for (std::size_t column = 0; column < 10; ++column) {
        const auto slice = [&](std::size_t i) { return i >= 100 + column * 80 && i < 180 + column * 80; };
        double low = 1e9, high = -1e9;
        for (std::size_t i = 100 + column * 80; i < 180 + column * 80; ++i) {
            low = std::min(low, points[i].value);
            high = std::max(high, points[i].value);
        }
        std::vector<double> shown;
        for (const auto i : kept)
            if (slice(i)) shown.push_back(points[i].value);
        EXPECT_EQ(shown.size(), 2u) << column;
        EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), low) << column;
        EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), high) << column;
    }

    const auto close = drawnPoints(times, points, 500, 505, 10);
    EXPECT_EQ(close, (std::vector<std::size_t>{499, 500, 501, 502, 503, 504, 505, 506}));
    EXPECT_TRUE(drawnPoints({}, {}, 0, 1, 10).empty());
}

} // namespace
} // namespace dorva
