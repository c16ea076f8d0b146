// The offline simulator over a maximal configuration: one simulated hour in 10 ms steps, with an
// input of every equation changing at every step (each step re-evaluates every equation) or every
// 100 ms. The aim is an hour in under 3.6 s of CPU, a thousand times faster than real time.

#include "MaximalConfiguration.h"

#include "core/workbench/LogicSimulator.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace dorva;

constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kStepMs = 10;

// The inputs the long equation reads, toggled in turn.
std::vector<int> toggledInputs(const LogicSimulator& sim, const Variant& v) {
    std::vector<int> inputs;
    for (const char* name : {"IdA01", "IdA02", "IdA03", "IdA04", "IdA05", "IfAB", "IdA12", "IdA11", "IdA10", "IdA09",
                             "IfVU", "IdA08", "IdA07"})
        inputs.push_back(sim.lookupInput(name).input);
    inputs.push_back(sim.lookupInput(v.knpPerSlot ? "IdSD01" : "IdS01").input);
    return inputs;
}

// What is wrong with the simulator's input, or nothing: every equation row evaluated, each holding
// the 59-token equation, and every level output read; the toggled inputs known.
std::optional<std::string> inputFault(const Workspace& ws, const LogicSimulator& sim) {
    const ConfigDocument& doc = ws.document();
    const Variant& v = doc.variant();
    int equations = 0;
    for (std::size_t r = 0; r < sim.rows().size(); ++r) {
        const EquationRow& row = sim.rows()[r];
        if (!sim.evaluated(static_cast<int>(r))) return row.id + " is not evaluated";
        if (row.equation < 0) continue; // a first-generation level output: one input
        if (parseText(doc, row.text).elements != static_cast<int>(kMaxEquationTokens)) return row.id + " has not 59 tokens";
        ++equations;
    }
    const int expected = static_cast<int>(doc.leds.size() + doc.mimic.size() + doc.powerOutputs.size() +
                                          doc.digitalOutputs.size() + doc.warnings.size() + doc.messages.size() +
                                          doc.records.size() + doc.opening.equations.size() + doc.closing.equations.size()) +
                         (v.levelOutputIsEquation ? v.remoteGroups : 0);
    if (equations != expected) return std::to_string(equations) + " equations, " + std::to_string(expected) + " expected";
    for (int input : toggledInputs(sim, v))
        if (input < 0) return "a toggled input is unknown";
    return std::nullopt;
}

void BM_SimulatedHour(benchmark::State& state, const Variant* v, int stepsPerChange) {
    const auto ws = maximalWorkspace(*v);
    LogicSimulator sim(ws->document());
    if (const auto fault = inputFault(*ws, sim)) {
        state.SkipWithError(fault->c_str());
        return;
    }
    const std::vector<int> inputs = toggledInputs(sim, *v);
    std::size_t records = 0;
    for (auto _ : state) {
        sim.reset();
        std::size_t turn = 0;
        for (std::int64_t step = 1; step * kStepMs <= kHourMs; ++step) {
            if (step % stepsPerChange == 0) {
                const int input = inputs[turn++ % inputs.size()];
                sim.setInput(input, !sim.input(input));
            }
            sim.advanceTo(step * kStepMs);
        }
        records = sim.events().size();
    }
    state.counters["steps"] = static_cast<double>(kHourMs / kStepMs);
    state.counters["records"] = static_cast<double>(records);
    state.counters["equations"] = static_cast<double>(sim.rows().size());
}
BENCHMARK_CAPTURE(BM_SimulatedHour, Dorva2_ChangeEveryStep, &Variant::dorva2(), 1)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulatedHour, Dorva1_ChangeEveryStep, &Variant::dorva1(), 1)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulatedHour, Dorva2_ChangeEvery100ms, &Variant::dorva2(), 10)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
