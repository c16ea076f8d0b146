#include "core/records/RecordSeries.h"

#include "RecordTables.h"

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

} // namespace
} // namespace dorva
