// The full check of a maximal configuration: seven boards as the slot rules allow, every equation
// row holding a long valid equation, every user key distinct.

#include "core/document/KeyScrambling.h"
#include "core/logic/EquationAcceptance.h"
#include "core/logic/EquationParser.h"
#include "core/logic/Workspace.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace dorva;

// 57 tokens: every operator, parentheses, a delay, inputs of several groups.
std::string longEquation(const Variant& v) {
    const std::string knp = v.knpPerSlot ? "IdSD01 " : "IdS01 ";
    std::string text;
    for (int i = 0; i < 5; ++i) text += "( IdA0" + std::to_string(i + 1) + "& ! " + knp + ") # ";
    text += "TR 1500( IfAB & IdA12 # V ) & IdA11 & IdA10 & IdA09 & IfVU # IdA08 & IdA07 ";
    return text;
}

std::unique_ptr<Workspace> maximalWorkspace(const Variant& v) {
    auto ws = std::make_unique<Workspace>(v, ',');
    ConfigDocument& doc = ws->document();
    auto fit = [&](BoardKind kind, char slot) { doc.boards.set(kind, slot - 'A', true); };
    fit(BoardKind::Knt21, 'A');
    fit(BoardKind::Kns22, 'B');
    fit(BoardKind::Kns22, 'C');
    fit(BoardKind::Knp23, 'D');
    if (v.maxKnpBoards > 1) {
        fit(BoardKind::Knp23, 'E');
        fit(BoardKind::Knp23, 'F');
    } else {
        fit(BoardKind::Kns22, 'E');
        fit(BoardKind::Kns22, 'F');
    }
    fit(BoardKind::Knc25, 'A');
    ws->rebuildBoards();

    const std::string text = longEquation(v);
    const std::string code = encodeEquation(parseText(doc, text).tokens);
    auto fill = [&](Table& table, std::size_t textCol, std::size_t codeCol) {
        for (Row& row : table.rows) row.field(textCol) = text, row.field(codeCol) = code;
    };
    fill(doc.leds, col::led::text, col::led::code);
    fill(doc.mimic, col::mimic::text, col::mimic::code);
    fill(doc.powerOutputs, col::powerOutput::text, col::powerOutput::code);
    fill(doc.digitalOutputs, col::digitalOutput::text, col::digitalOutput::code);
    fill(doc.warnings, col::warning::text, col::warning::code);
    fill(doc.messages, col::message::text, col::message::code);
    fill(doc.records, col::record::text, col::record::code);
    fill(doc.opening.equations, col::manoeuvre::text, col::manoeuvre::code);
    fill(doc.closing.equations, col::manoeuvre::text, col::manoeuvre::code);
    for (std::size_t g = 0; g < doc.remoteOutputTypes.size(); ++g) {
        doc.remoteOutputTypes.rows[g].field(col::remoteOutput::type) = "Nivel";
        for (RemoteEntry& e : doc.remoteOutputAssociations(RemoteKind::Level, static_cast<int>(g))) e.value = code;
    }
    for (std::size_t u = 0; u < doc.users.size(); ++u)
        doc.users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    return ws;
}

void BM_FullCheck(benchmark::State& state, const Variant* v) {
    const auto ws = maximalWorkspace(*v);
    for (auto _ : state) {
        ws->checkTable(v->tableCodes.all);
        benchmark::DoNotOptimize(ws->checker().pool().freePlaces());
    }
}
BENCHMARK_CAPTURE(BM_FullCheck, Dorva2, &Variant::dorva2())->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullCheck, Dorva1, &Variant::dorva1())->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_AcceptLongEquation(benchmark::State& state) {
    const auto ws = maximalWorkspace(Variant::dorva2());
    ws->resetToDefaults(); // empties every equation and pool, keeps the boards
    const std::string text = longEquation(Variant::dorva2());
    for (auto _ : state)
        benchmark::DoNotOptimize(acceptEquation(ws->document(), ws->interpreter(), ws->checker(), 0, text).accepted);
}
BENCHMARK(BM_AcceptLongEquation)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace
