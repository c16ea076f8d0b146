// The full check of a maximal configuration: seven boards as the slot rules allow, every equation
// row holding the longest valid equation, every user key distinct. Before timing, each benchmark
// makes sure its input is what it claims; otherwise it would time a refusal.

#include "MaximalConfiguration.h"

#include "core/logic/EquationAcceptance.h"
#include "core/logic/EquationParser.h"
#include "core/logic/Workspace.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace dorva;

// What is wrong with the maximal workspace as a benchmark input, or nothing: the equation must read
// (result 0) with 59 tokens and compile (result 5), and a full check must mark the equation rows
// that fit the function blocks and element places correct and only those after them faulty.
std::optional<std::string> inputFault(Workspace& ws) {
    const Variant& v = ws.document().variant();
    const ParsedEquation parsed = parseText(ws.document(), longEquation(v));
    if (parsed.result != kParseRead) return "the equation does not read: result " + std::to_string(parsed.result);
    if (parsed.elements != static_cast<int>(kMaxEquationTokens))
        return "the equation has " + std::to_string(parsed.elements) + " tokens";
    Interprete probe(v);
    const int compiled = probe.compile(encodeEquation(parsed.tokens), 0);
    if (compiled != kCompiled) return "the equation does not compile: result " + std::to_string(compiled);

    ws.checkTable(v.tableCodes.all);
    ConfigDocument& doc = ws.document();
    std::vector<int> states; // equation rows in the order the check judges them
    auto collect = [&](const Table& table, std::size_t stateCol) {
        for (const Row& row : table.rows) states.push_back(std::stoi(row.field(stateCol)));
    };
    collect(doc.leds, col::led::state);
    collect(doc.mimic, col::mimic::state);
    collect(doc.powerOutputs, col::powerOutput::state);
    collect(doc.digitalOutputs, col::digitalOutput::state);
    collect(doc.warnings, col::warning::state);
    collect(doc.messages, col::message::state);
    collect(doc.records, col::record::state);
    collect(doc.opening.equations, col::manoeuvre::state);
    collect(doc.closing.equations, col::manoeuvre::state);
    std::size_t fitting = 0;
    while (fitting < states.size() && states[fitting] == kStateCorrect) ++fitting;
    if (fitting == 0) return "no equation row is correct";
    for (std::size_t r = fitting; r < states.size(); ++r)
        if (states[r] != kStateError) return "equation row " + std::to_string(r) + " is neither correct nor refused";
    const bool poolsFull = ws.checker().pool().freePlaces() < parsed.elements ||
                           ws.interpreter().freeBlocks() < ws.interpreter().blocksOf(v.ledEquation(0));
    if (fitting < states.size() && !poolsFull) return "rows were refused while the pools had room";
    return std::nullopt;
}

void BM_FullCheck(benchmark::State& state, const Variant* v) {
    const auto ws = maximalWorkspace(*v);
    if (const auto fault = inputFault(*ws)) {
        state.SkipWithError(fault->c_str());
        return;
    }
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
    const EquationCheck first = acceptEquation(ws->document(), ws->interpreter(), ws->checker(), 0, text);
    if (!first.accepted || first.elements != static_cast<int>(kMaxEquationTokens)) {
        state.SkipWithError("the long equation is not accepted");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(acceptEquation(ws->document(), ws->interpreter(), ws->checker(), 0, text).accepted);
}
BENCHMARK(BM_AcceptLongEquation)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace
