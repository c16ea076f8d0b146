// The records charts with 100,000 records (half openings, half closings, one a minute): opening
// them (the series built, the points a screen can show chosen and the four plots drawn) and
// drawing them again after a zoom. Run
// offscreen on a release build:
//   build-release/bench/bench_ui_records_charts
// Each benchmark first checks that its input is what it claims.

#include "WindowBenchmarkMain.h"
#include "core/records/RecordSeries.h"
#include "ui/platform/RecordingMessageService.h"
#include "ui/platform/ScriptedFileDialogService.h"
#include "ui/records/RecordsChart.h"
#include "ui/records/RecordsPlot.h"

#include <QApplication>
#include <QChart>
#include <QLineSeries>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace dorva;

constexpr int kRecords = 100'000;

std::string two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Record n at n minutes past 01/01/2024 00:00, alternately an opening and a closing, with currents
// and times that vary.
RecordTable manyRecords() {
    RecordTable rows;
    for (int n = 0; n < kRecords; ++n) {
        const int day = n / 1440, minute = n % 1440;
        const int month = day / 28 + 1, dayOfMonth = day % 28 + 1;
        const std::string date = two(dayOfMonth) + "/" + two(month % 12 + 1) + "/" + std::to_string(2024 + month / 12);
        const std::string time = two(minute / 60) + ":" + two(minute % 60) + ":00";
        const std::string current = std::to_string(100 + n % 97) + "." + std::to_string(n % 10);
        const std::string ms = std::to_string(20 + n % 50);
        rows.append(std::to_string(n + 1) + "," + date + "," + time + ",Maniobra," + std::to_string(n % 2) + "," +
                    current + "," + current + "," + current + "," + ms + "," + ms + "," + ms + "," + ms + ",0,");
    }
    const RecordCharts charts = recordCharts(rows);
    if (rows.size() != kRecords || charts.opening.currents[0].size() != kRecords / 2 ||
        charts.closing.times[2].size() != kRecords / 2 || charts.skipped != 0 || charts.undated != 0)
        throw std::runtime_error("the records are not what they claim");
    return rows;
}

struct Charts {
    ui::RecordingMessageService messages;
    ui::ScriptedFileDialogService files;
    ui::RecordsChart chart{messages, files};
    Charts() {
        chart.resize(1280, 800);
        chart.show();
    }
};

void BM_OpenCharts(benchmark::State& state) {
    const auto rows = manyRecords();
    Charts charts;
    for (auto _ : state) {
        charts.chart.showRecords(rows);
        benchmark::DoNotOptimize(charts.chart.grab());
    }
    // Every opening in the series, at most two points a pixel column of it plotted.
    const auto plotted = charts.chart.plot(0)->phaseSeries(0)->count();
    if (charts.chart.charts().opening.currents[0].size() != kRecords / 2 || plotted < 100 ||
        plotted > 2 * charts.chart.plot(0)->chart()->plotArea().width() + 4)
        state.SkipWithError("series not shown");
}
BENCHMARK(BM_OpenCharts)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each of the four plots zoomed to the middle half of its time, then all drawn.
void BM_RedrawAfterZoom(benchmark::State& state) {
    const auto rows = manyRecords();
    Charts charts;
    charts.chart.showRecords(rows);
    charts.chart.grab();
    for (auto _ : state) {
        for (std::size_t i = 0; i < 4; ++i) {
            QChart* plot = charts.chart.plot(i)->chart();
            const QRectF area = plot->plotArea();
            plot->zoomIn(QRectF(area.left() + area.width() / 4, area.top(), area.width() / 2, area.height()));
        }
        benchmark::DoNotOptimize(charts.chart.grab());
        state.PauseTiming();
        for (std::size_t i = 0; i < 4; ++i)
            charts.chart.plot(i)->chart()->zoomReset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RedrawAfterZoom)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return dorva::bench::runWindowBenchmarks(argc, argv); }
