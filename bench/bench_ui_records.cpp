// The records viewer of the window program on the two files that strain it, each just under the
// 64 MiB a records file may have (bench/make_records_files.py writes them; bench_records finds or
// writes them the same way): opening one as "Abrir" does (the list, its columns fitted; the charts
// wait for their tab), sorting it by Nro and by Fecha as a click on the caption does, and showing
// the charts' tab of the file whose records all carry measurements, and printing the list: its
// preview opened and its first pages drawn, every page printed on a printer that writes a PDF file
// (from the preview's "Imprimir"), and every page saved by the preview's "Guardar PDF...". Run
// each alone on a release build for its memory, e.g.
//   bench_ui_records --benchmark_filter=Open/Short
// "peakMB" is the process's peak resident size, "limitMB" four times the file's size plus 100 MB.
// Each benchmark first checks that its file is what it claims.

#include "WindowBenchmarkMain.h"
#include "RecordsFiles.h"
#include "core/fileformat/FileAccess.h"
#include "core/variant/Variant.h"
#include "ui/app/ProgramDialogs.h"
#include "ui/app/ProgramWindows.h"
#include "ui/platform/HelpWindow.h"
#include "ui/platform/PagePreview.h"
#include "ui/platform/ProgramSettings.h"
#include "ui/platform/RecordingMessageService.h"
#include "ui/platform/ScriptedFileDialogService.h"
#include "ui/records/RecordsChart.h"
#include "ui/records/TFormViewRegistros.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {

using namespace dorva;
using namespace dorva::bench;
using namespace dorva::ui;

// The program's windows over a settings folder of their own, as the program starts them.
struct Program {
    QTemporaryDir dir;
    RecordingMessageService messages;
    ScriptedFileDialogService files;
    ProgramSettings settings;
    HelpWindow help;
    Services services{messages, files, settings, help};
    std::unique_ptr<ProgramWindows> windows;

    Program() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        windows = std::make_unique<ProgramWindows>(Variant::dorva2(), services);
    }
    TFormViewRegistros& viewer() { return *windows->dialogs().viewRegistros; }
};

// Opened as "Abrir" opens it, after checking the file is what it claims: just under the size limit,
// read without a message, and holding the records its name promises.
void openAsClaimed(Program& program, Shape shape, const std::string& path) {
    program.viewer().resize(1280, 800);
    program.viewer().show();
    program.viewer().openFile(QString::fromStdString(path));
    const auto size = std::filesystem::file_size(path);
    const std::size_t records = program.viewer().records().size();
    const bool claimed = program.messages.shown.empty() && size <= kMaxRecordsBytes && size > (60u << 20) &&
                         (shape == Shape::Short ? records > 16'700'000 : records == 838'000);
    if (!claimed) throw std::runtime_error(path + " is not what it claims");
}

void report(benchmark::State& state, Program& program, const std::string& path) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double fileMB = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    state.counters["fileMB"] = fileMB;
    state.counters["limitMB"] = 4 * fileMB + 100;
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["records"] = static_cast<double>(program.viewer().records().size());
}

void BM_Open(benchmark::State& state, Shape shape) {
    const std::string path = pathOf(shape);
    std::unique_ptr<Program> program;
    for (auto _ : state) {
        state.PauseTiming();
        program.reset();
        program = std::make_unique<Program>();
        state.ResumeTiming();
        openAsClaimed(*program, shape, path);
        QApplication::processEvents();
    }
    report(state, *program, path);
}
BENCHMARK_CAPTURE(BM_Open, Short, Shape::Short)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Open, Ordinary, Shape::Ordinary)->Unit(benchmark::kMillisecond)->Iterations(1);

// A click on the caption of column `column` (0 Nro, 1 Fecha), then the list drawn again.
void BM_Sort(benchmark::State& state, Shape shape, int column) {
    const std::string path = pathOf(shape);
    Program program;
    openAsClaimed(program, shape, path);
    for (auto _ : state) {
        program.viewer().ListViewRegistrosColumnClick(column);
        QApplication::processEvents();
    }
    report(state, program, path);
}
BENCHMARK_CAPTURE(BM_Sort, OrdinaryNro, Shape::Ordinary, 0)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Sort, OrdinaryFecha, Shape::Ordinary, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Sort, ShortNro, Shape::Short, 0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ShowCharts(benchmark::State& state) {
    const std::string path = pathOf(Shape::Ordinary);
    Program program;
    openAsClaimed(program, Shape::Ordinary, path);
    for (auto _ : state) {
        program.viewer().tabs->setCurrentWidget(program.viewer().chart);
        QApplication::processEvents();
    }
    if (program.viewer().chart->charts().opening.currents[0].empty()) state.SkipWithError("no series plotted");
    report(state, program, path);
}
BENCHMARK(BM_ShowCharts)->Unit(benchmark::kMillisecond)->Iterations(1);

enum class PrintStep { Preview, Print, Pdf };

// "Imprimir" opens the preview, whose first pages are drawn; then, for Print and Pdf, every page
// is written to a PDF file and the preview closes. Each run checks the pages the job has.
void BM_PrintList(benchmark::State& state, Shape shape, PrintStep step) {
    const std::string path = pathOf(shape);
    Program program;
    openAsClaimed(program, shape, path);
    const QString pdf = program.dir.filePath("lista.pdf");
    int pages = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<PagePreview*>(QApplication::activeModalWidget());
            if (!preview) return;
            preview->resize(800, 1000);
            benchmark::DoNotOptimize(preview->grab());
            pages = preview->pageCount();
            if (step == PrintStep::Print) {
                preview->printer().setOutputFormat(QPrinter::PdfFormat);
                preview->printer().setOutputFileName(pdf);
                preview->printOnPrinter();
            } else if (step == PrintStep::Pdf) {
                program.files.answers.push_back(FileChoice{pdf, 1});
                preview->ButtonGuardarPdf->trigger();
            }
            preview->reject();
        });
        program.viewer().Imprimir1Click();
    }
    const auto rowsPerPage = static_cast<double>(program.viewer().records().size()) / std::max(pages - 1, 1);
    if (pages < 2 || rowsPerPage < 20 || rowsPerPage > 200) state.SkipWithError("not the pages of the list");
    if (step != PrintStep::Preview &&
        (!program.messages.shown.empty() || std::filesystem::file_size(pdf.toStdString()) == 0))
        state.SkipWithError("the PDF was not written");
    state.counters["pages"] = pages;
    report(state, program, path);
}
BENCHMARK_CAPTURE(BM_PrintList, PreviewShort, Shape::Short, PrintStep::Preview)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintList, PreviewOrdinary, Shape::Ordinary, PrintStep::Preview)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintList, PrintOrdinary, Shape::Ordinary, PrintStep::Print)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintList, PdfOrdinary, Shape::Ordinary, PrintStep::Pdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintList, PrintShort, Shape::Short, PrintStep::Print)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintList, PdfShort, Shape::Short, PrintStep::Pdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return dorva::bench::runWindowBenchmarks(argc, argv); }
