// The records list on the two files that strain it, each just under the 64 MiB a records file may
// have: about 16.7 million one-field records, and 838,000 records as a unit writes them
// (bench/make_records_files.py writes both; this program runs it when they are missing). Opening each
// as the programs do, and sorting by every column. Each benchmark first checks that its file is what
// it claims.
//
// Memory: run one benchmark alone; "peakMB" is the process's peak resident size and "limitMB" four
// times the file's size plus 100 MB, e.g.
//   bench_records --benchmark_filter=Open/Short
// The files are looked for in DORVA_RECORDS_FILES, else in the build folder's bench-records.

#include "RecordsFiles.h"
#include "core/fileformat/FileAccess.h"
#include "core/records/RecordOrdering.h"
#include "core/records/RecordsFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {

using namespace dorva;
using namespace dorva::bench;

bool everyRecordIs(const RecordTable& records, std::string_view line) {
    for (std::size_t place = 0; place < records.size(); ++place)
        if (records.line(place) != line) return false;
    return true;
}

// Opened as the programs open it, after checking the file is what it claims: just under the size
// limit, read without a message, and holding the records its name promises.
RecordTable openAsClaimed(Shape shape, const std::string& path) {
    std::size_t messages = 0;
    auto content = openRecordsFile(path, [&messages](const Message&) { ++messages; });
    const auto size = std::filesystem::file_size(path);
    const bool claimed =
        messages == 0 && content.records && size <= kMaxRecordsBytes && size > (60u << 20) &&
        (shape == Shape::Short ? content.records->size() > 16'700'000 && everyRecordIs(*content.records, "1,")
                               : content.records->size() == 838'000);
    if (!claimed) throw std::runtime_error(path + " is not what it claims");
    return std::move(*content.records);
}

void countMemory(benchmark::State& state, const std::string& path) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double fileMB = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    state.counters["fileMB"] = fileMB;
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
    state.counters["limitMB"] = 4 * fileMB + 100;
}

void BM_Open(benchmark::State& state, Shape shape) {
    const std::string path = pathOf(shape);
    openAsClaimed(shape, path);
    std::size_t records = 0;
    for (auto _ : state) {
        const auto content = openRecordsFile(path, {});
        records = content.records->size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
    countMemory(state, path);
}
BENCHMARK_CAPTURE(BM_Open, Short, Shape::Short)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, Ordinary, Shape::Ordinary)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each iteration is one column click, so the direction turns from one to the next.
void BM_Sort(benchmark::State& state, Shape shape, RecordColumn column) {
    const std::string path = pathOf(shape);
    RecordTable records = openAsClaimed(shape, path);
    RecordOrdering ordering;
    const TextComparison compare = systemCollation();
    for (auto _ : state)
        benchmark::DoNotOptimize(ordering.sortBy(column, records, compare).size());
    state.counters["records"] = static_cast<double>(records.size());
    countMemory(state, path);
}
BENCHMARK_CAPTURE(BM_Sort, OrdinaryNro, Shape::Ordinary, RecordColumn::Nro)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, OrdinaryFecha, Shape::Ordinary, RecordColumn::Fecha)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, OrdinaryHora, Shape::Ordinary, RecordColumn::Hora)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, OrdinaryDescripcion, Shape::Ordinary, RecordColumn::Descripcion)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, ShortNro, Shape::Short, RecordColumn::Nro)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, ShortFecha, Shape::Short, RecordColumn::Fecha)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
