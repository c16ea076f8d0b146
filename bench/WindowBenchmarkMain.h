#pragma once
// The main of a benchmark that measures windows: the benchmarks run inside an application,
// offscreen unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>

#include <benchmark/benchmark.h>

namespace dorva::bench {

inline int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace dorva::bench
