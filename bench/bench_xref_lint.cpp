// The logic tools on a maximal configuration: the cross-reference and the review of the equations,
// CPU time. The review must stay well under 5 ms. Before timing, the input is checked to be the
// maximal configuration: every equation row and level output holding an equation of 59 tokens.

#include "MaximalConfiguration.h"

#include "core/workbench/CrossReference.h"
#include "core/workbench/EquationReview.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

using namespace dorva;

// What is wrong with the maximal workspace as this benchmark's input, or nothing.
std::optional<std::string> inputFault(const Workspace& ws) {
    const ConfigDocument& doc = ws.document();
    const Variant& v = doc.variant();
    const std::vector<InputField> fields = inputFields(doc);
    int longEquations = 0, equationRows = 0;
    for (const InputField& field : fields) {
        if (field.kind != FieldKind::Equation) continue;
        ++equationRows;
        if (readTokens(v, field.text).size() == kMaxEquationTokens) ++longEquations;
    }
    const int levelEquations = v.levelOutputIsEquation ? static_cast<int>(doc.remoteOutputTypes.size()) : 0;
    const int expected = static_cast<int>(doc.leds.size() + doc.mimic.size() + doc.powerOutputs.size() +
                                          doc.digitalOutputs.size() + doc.warnings.size() + doc.messages.size() +
                                          doc.records.size() + 4) + levelEquations;
    if (equationRows != expected)
        return std::to_string(equationRows) + " equation fields, not " + std::to_string(expected);
    if (longEquations != equationRows)
        return std::to_string(equationRows - longEquations) + " equations are not of 59 tokens";
    return std::nullopt;
}

void BM_CrossReference(benchmark::State& state, const Variant* v) {
    const auto ws = maximalWorkspace(*v);
    if (const auto fault = inputFault(*ws)) {
        state.SkipWithError(fault->c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(crossReference(ws->document(), ws->pickLists()).identifiers.size());
}
BENCHMARK_CAPTURE(BM_CrossReference, Dorva2, &Variant::dorva2())->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_CrossReference, Dorva1, &Variant::dorva1())->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_EquationReview(benchmark::State& state, const Variant* v) {
    const auto ws = maximalWorkspace(*v);
    if (const auto fault = inputFault(*ws)) {
        state.SkipWithError(fault->c_str());
        return;
    }
    // No linked file is read: the maximal configuration links no remote input.
    for (auto _ : state) benchmark::DoNotOptimize(reviewEquations(ws->document(), ".").size());
}
BENCHMARK_CAPTURE(BM_EquationReview, Dorva2, &Variant::dorva2())->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_EquationReview, Dorva1, &Variant::dorva1())->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
