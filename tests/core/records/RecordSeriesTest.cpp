#include "core/records/RecordSeries.h"

#include "RecordTables.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

// Openings and closings each plot their three currents and times by record number; a negative
// current, a time of 255 and a text that is no number are left out and counted; other kinds are
// not plotted at all.
TEST(RecordSeries, PlotsMeasuredValuesAndCountsTheFailedOnes) {
    const RecordTable rows = tableOf({
        "1,14/03/2024,08:15:02,Apertura,0,12.5,11.75,12,35,36,255,40,7A,",
        "2,13/03/2024,08:16:40,Cierre,1,0,0,0,60,61,62,255,11,",
        "3,12/03/2024,09:00:05,Senal,2,1,0,0,255,255,255,255,0,",
        "4,29/02/2024,10:20:30,Apertura,0,-1,10.5,x,255,255,255,33,3F,",
        "B,29/02/2024,10:20:30,Apertura,0,1,2,3,4,5,6,7,3F,",
    });
    const RecordCharts charts = recordCharts(rows);
    EXPECT_EQ(charts.opening.currents[0], (std::vector<ChartPoint>{{1, 12.5}, {5, 1}})) << "Nro B is the fifth row";
    EXPECT_EQ(charts.opening.currents[1], (std::vector<ChartPoint>{{1, 11.75}, {4, 10.5}, {5, 2}}));
    EXPECT_EQ(charts.opening.currents[2], (std::vector<ChartPoint>{{1, 12}, {5, 3}}));
    EXPECT_EQ(charts.opening.times[0], (std::vector<ChartPoint>{{1, 35}, {5, 4}}));
    EXPECT_EQ(charts.opening.times[2], (std::vector<ChartPoint>{{5, 6}}));
    EXPECT_EQ(charts.closing.currents[0], (std::vector<ChartPoint>{{2, 0}}));
    EXPECT_EQ(charts.closing.times[2], (std::vector<ChartPoint>{{2, 62}}));
    // Row 1: Tt. Row 4: Ir, It and its three times.
    EXPECT_EQ(charts.skipped, 6);
}

TEST(RecordSeries, NoRecordsGiveEmptySeries) {
    const RecordCharts charts = recordCharts({});
    for (const auto* series : {&charts.opening, &charts.closing})
        for (std::size_t phase = 0; phase < 3; ++phase) {
            EXPECT_TRUE(series->currents[phase].empty());
            EXPECT_TRUE(series->times[phase].empty());
        }
    EXPECT_EQ(charts.skipped, 0);
}

} // namespace
} // namespace dorva
