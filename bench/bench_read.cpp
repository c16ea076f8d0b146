// Reading large inputs: a configuration whose group headers all come first (every group then runs
// over the whole rest of the text) and configuration files of several shapes just under the size
// limit (records files: bench_records). Each benchmark first checks that its input is what it claims.
//
// Memory: run one benchmark alone under /usr/bin/time -v and read "Maximum resident set size", e.g.
//   /usr/bin/time -v bench_read --benchmark_filter=EmptyLines
// The same shapes as files for the command line: bench/make_large_configs.py.

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigReader.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/text/Cp1252.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace dorva;

constexpr std::size_t kStackedBytes = 9u << 20;
// Just under the 16 MiB a configuration may have.
constexpr std::size_t kLargeBytes = (16u << 20) - (64u << 10);

// Every header of a default configuration first, then filler key lines up to the size, then its key
// lines, then the one empty line that ends every group.
Lines stackedConfiguration(const Variant& v, std::size_t& bytes) {
    const Lines clean = writeConfiguration(ConfigDocument(v, '.'), false);
    Lines lines;
    bytes = 0;
    auto add = [&](const std::string& line) {
        lines.push_back(line);
        bytes += line.size() + 2;
    };
    for (const auto& line : clean)
        if (!line.empty() && line[0] == '[') add(line);
    const std::size_t headers = lines.size();
    // The filler comes before the real key lines, so a search from a group's header meets all of it.
    for (int i = 0; bytes < kStackedBytes; ++i) add("Relleno" + std::to_string(i) + "=valor de relleno para crecer");
    for (const auto& line : clean)
        if (!line.empty() && line[0] != '[') add(line);
    add("");
    // What it claims: the size, the headers first, a version the program accepts.
    if (bytes < kStackedBytes || headers < 40 || lines[headers - 1][0] != '[' || lines[headers][0] == '[' ||
        !checkFileVersion(v, lines))
        throw std::runtime_error("stacked configuration is not what it claims");
    return lines;
}

void BM_ReadStackedHeaders(benchmark::State& state, const Variant* v) {
    std::size_t bytes = 0;
    const TextLines lines(stackedConfiguration(*v, bytes));
    for (auto _ : state) {
        ConfigDocument doc(*v, '.');
        readConfiguration(doc, lines, ReadFeedback{});
        benchmark::DoNotOptimize(doc.location);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK_CAPTURE(BM_ReadStackedHeaders, Dorva2, &Variant::dorva2())->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadStackedHeaders, Dorva1, &Variant::dorva1())->Iterations(1)->Unit(benchmark::kMillisecond);

// Files just under the configuration limit, of shapes that strain the reader; each opened whole
// (load, version test, reading) as the programs open it.
enum class Shape { StackedHeaders, OneEnormousGroup, EmptyLines };

// Whether the lines have the shape they were made for: the headers all first; the last group
// holding nearly every line; nearly every line empty.
bool hasShape(const TextLines& lines, std::size_t headers, Shape shape) {
    const std::size_t n = lines.size();
    switch (shape) {
    case Shape::StackedHeaders:
        for (std::size_t i = 0; i < headers; ++i)
            if (lines[i].empty() || lines[i][0] != '[') return false;
        return n > headers && lines[headers][0] != '[' && n > 500'000;
    case Shape::OneEnormousGroup: {
        std::size_t last = n;
        while (last > 0 && (lines[last - 1].empty() || lines[last - 1][0] != '[')) --last;
        for (std::size_t i = last; i + 1 < n; ++i)
            if (lines[i].empty()) return false;
        return last > 0 && n - last > 4'000'000 && lines[n - 1].empty();
    }
    case Shape::EmptyLines: {
        std::size_t empty = 0;
        for (std::string_view line : lines) empty += line.empty();
        return empty > 8'000'000;
    }
    }
    return false;
}

std::string largeConfigurationFile(Shape shape) {
    const Variant& v = Variant::dorva2();
    const Lines clean = writeConfiguration(ConfigDocument(v, '.'), false);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("bench-large-" + std::to_string(::getpid()) + ".qx2")).string();
    std::ofstream out(path, std::ios::binary);
    std::size_t bytes = 0;
    auto add = [&](const std::string& line) {
        out << utf8ToCp1252(line) << "\r\n";
        bytes += line.size() + 2;
    };
    const std::size_t limit = kLargeBytes;
    if (shape == Shape::StackedHeaders) {
        for (const auto& line : clean)
            if (!line.empty() && line[0] == '[') add(line);
        for (int i = 0; bytes < limit; ++i) add("Relleno" + std::to_string(i) + "=x");
        for (const auto& line : clean)
            if (!line.empty() && line[0] != '[') add(line);
        add("");
    } else if (shape == Shape::OneEnormousGroup) {
        // A whole file whose last group (always read) is grown with short key lines.
        for (std::size_t i = 0; i + 1 < clean.size(); ++i) add(clean[i]);
        while (bytes < limit) add("k=");
        add("");
    } else {
        // A whole file, then empty lines.
        for (const auto& line : clean) add(line);
        while (bytes < limit) add("");
    }
    out.close();
    ConfigDocument doc(v, '.');
    const std::size_t headers = static_cast<std::size_t>(std::count_if(
        clean.begin(), clean.end(), [](const std::string& line) { return !line.empty() && line[0] == '['; }));
    if (std::filesystem::file_size(path) < limit || std::filesystem::file_size(path) > kMaxConfigurationBytes ||
        !hasShape(*loadText(path), headers, shape) || openConfiguration(doc, path, {}).result != OpenResult::Opened)
        throw std::runtime_error("large configuration is not what it claims");
    return path;
}

void BM_OpenLargeConfiguration(benchmark::State& state, Shape shape) {
    const std::string path = largeConfigurationFile(shape);
    for (auto _ : state) {
        ConfigDocument doc(Variant::dorva2(), '.');
        benchmark::DoNotOptimize(openConfiguration(doc, path, {}).result);
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_OpenLargeConfiguration, StackedHeaders, Shape::StackedHeaders)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenLargeConfiguration, OneEnormousGroup, Shape::OneEnormousGroup)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenLargeConfiguration, EmptyLines, Shape::EmptyLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
