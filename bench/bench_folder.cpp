// The whole `dorva-cli folder` run over a substation of 1,000 units of the current generation:
// each publishes every remote output (level, command and analog in turn, each associated with a
// described input) and links every remote input to the output of the same letter of another unit,
// with the description the link dialog builds. Before timing, the folder's first run must list
// 1,000 error-free units and every link ok.
//
// Wall time is the benchmark's real time; the counters give the command's CPU time (user + system,
// of the child process) and its peak resident memory, both from wait4.

#include "core/document/Identifiers.h"
#include "core/document/KeyScrambling.h"
#include "core/editing/RemoteEdits.h"
#include "core/editing/RemoteLinkFiles.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/logic/PickerResults.h"
#include "core/logic/Workspace.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace dorva;
namespace fs = std::filesystem;

constexpr int kUnits = 1000;

std::string locationOf(int unit) {
    char text[16];
    std::snprintf(text, sizeof text, "NODO%04d", unit);
    return text;
}
std::string fileOf(int unit) { return "unidad" + std::to_string(unit) + ".qx2"; }
RemoteKind kindOf(int group) { return static_cast<RemoteKind>(group % 3); }

// Every unit is the same but for its location and links, so what a link to output g brings is read
// once from the first unit's file, as the link dialog reads it.
void writeFolder(const fs::path& folder) {
    const Variant& v = Variant::dorva2();
    Workspace ws(v, '.');
    ConfigDocument& doc = ws.document();
    doc.boards.set(BoardKind::Knt21, 0, true);
    doc.boards.set(BoardKind::Knc25, 0, true);
    for (int i = 0; i < 12; ++i) doc.stores.knt[0].inputs[static_cast<std::size_t>(i)].description = "Entrada " + std::to_string(i);
    doc.stores.analogInputAliases = {"Tension", "Corriente", "Potencia"};
    ws.rebuildBoards();
    for (std::size_t u = 0; u < doc.users.size(); ++u)
        doc.users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    const char* const types[]{"Nivel", "Mando", "Analogica"};
    for (int g = 0; g < v.remoteGroups; ++g) {
        const RemoteKind kind = kindOf(g);
        doc.remoteOutputTypes.rows[static_cast<std::size_t>(g)].field(col::remoteOutput::type) = types[g % 3];
        doc.remoteOutputAssociations(kind, g)[0].value =
            kind == RemoteKind::Analog ? analogInputPicked(doc, "IaI" + std::to_string(1 + g % 3)).code
                                       : digitalInputPicked(doc, "IdA" + twoDigits(1 + g % 12)).code;
    }
    doc.location = locationOf(0);
    if (!saveTextLines((folder / fileOf(0)).string(), writeConfiguration(doc, false)))
        throw std::runtime_error("cannot write the folder");
    const auto first = readLinkedFile(folder.string(), fileOf(0));
    if (!first) throw std::runtime_error("cannot read the first unit back");
    std::vector<std::vector<LinkedVariable>> brought;
    for (int g = 0; g < v.remoteGroups; ++g)
        brought.push_back(linkedVariables(v, *first, remoteOutputKey(g), kindOf(g), [](const Message&) {}));

    for (int unit = 0; unit < kUnits; ++unit) {
        doc.location = locationOf(unit);
        for (int g = 0; g < v.remoteGroups; ++g) {
            const int origin = (unit + 1 + g) % kUnits;
            Row& row = doc.remoteInputTypes.rows[static_cast<std::size_t>(g)];
            row.field(col::remoteInput::type) = types[g % 3];
            row.field(col::remoteInput::origin) = remoteOutputKey(g);
            row.field(col::remoteInput::location) = locationOf(origin);
            row.field(col::remoteInput::file) = fileOf(origin);
            const auto lines = descriptionLines(locationOf(origin), brought[static_cast<std::size_t>(g)]);
            auto& aliases = doc.remoteInputAliases(kindOf(g), g);
            for (std::size_t i = 0; i < aliases.size(); ++i) aliases[i] = {lines.at(i), "0"};
        }
        ws.checkTable(v.tableCodes.all);
        if (!saveTextLines((folder / fileOf(unit)).string(), writeConfiguration(doc, false)))
            throw std::runtime_error("cannot write the folder");
    }
}

struct Run {
    std::string out;
    double cpuSeconds = 0;
    long peakKiB = 0;
    int exit = -1;
};

Run runFolder(const fs::path& folder) {
    const fs::path outFile = folder.parent_path() / "folder-out.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(outFile.c_str(), "w", stdout)) _exit(127);
        execl(DORVA_CLI_PATH, DORVA_CLI_PATH, "folder", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run;
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("cannot run dorva-cli");
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakKiB = usage.ru_maxrss;
    std::ifstream in(outFile);
    run.out.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

void BM_FolderCommand(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("dorva-bench-folder-" + std::to_string(::getpid()));
    const fs::path folder = root / "subestacion";
    fs::remove_all(root);
    fs::create_directories(folder);
    writeFolder(folder);

    // What it claims: 1,000 unit files, every one error-free, every input linked and every link ok.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) files += entry.path().extension() == ".qx2" ? 1 : 0;
    const Run first = runFolder(folder);
    const std::string summary = "resumen\t1000\t0\t" + std::to_string(kUnits * Variant::dorva2().remoteGroups) + "\t0\t0\n";
    if (files != kUnits || first.exit != 0 || first.out.size() < summary.size() ||
        first.out.compare(first.out.size() - summary.size(), summary.size(), summary) != 0) {
        fs::remove_all(root);
        state.SkipWithError(("the folder is not what it claims: exit " + std::to_string(first.exit) + ", " +
                             first.out.substr(first.out.size() > 200 ? first.out.size() - 200 : 0))
                                .c_str());
        return;
    }

    double cpu = 0;
    long peak = 0;
    for (auto _ : state) {
        const Run run = runFolder(folder);
        cpu += run.cpuSeconds;
        peak = std::max(peak, run.peakKiB);
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    fs::remove_all(root);
}
BENCHMARK(BM_FolderCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
