// Feeds arbitrary bytes as a configuration opened the way Open opens it (boards rebuilt, remote pick
// lists, the full check), then runs the logic tools on it: the cross-reference, the review of the
// equations, and a simulation with every input switched on and then off. Beyond not crashing, once
// its inputs have been held longer than all its delays together, every equation the simulator
// evaluates shows the value its tree settles to.

#include "ConfigurationInput.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/workbench/CrossReference.h"
#include "core/workbench/EquationReview.h"
#include "core/workbench/LogicSimulator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace dorva;

namespace {

// The sum of the tree's delays, each as the simulator holds it.
std::int64_t totalDelay(const EquationTree& tree) {
    std::int64_t total = 0;
    for (const EquationNode& n : tree.nodes)
        if (n.kind == NodeKind::Timer) total += std::min<std::int64_t>(n.delayMs, kMaxSimulatedMs + 1);
    return total;
}

// Every input held at `on` from now on, then time run on by `span`: each evaluated row whose delays
// all fit in the span shows its settled value.
void holdAndCompare(LogicSimulator& simulator, bool on, std::int64_t span) {
    std::vector<std::pair<int, bool>> changes;
    for (std::size_t i = 0; i < simulator.inputs().size(); ++i)
        changes.emplace_back(static_cast<int>(i), on);
    simulator.setInputs(changes);
    simulator.advanceTo(simulator.now() + span);
    const auto input = [&](const Token& t) {
        for (const SimulatedInput& in : simulator.inputs())
            if (in.token == t) return on;
        return false; // what the simulator reads for an operand that is no input
    };
    for (std::size_t r = 0; r < simulator.rows().size(); ++r) {
        const int row = static_cast<int>(r);
        const auto& tree = simulator.rows()[r].tree;
        if (!simulator.evaluated(row) || totalDelay(*tree) > span) continue;
        if (simulator.value(row) != evaluateSettled(*tree, input)) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto [variant, separator, lines] = configurationInput(data, size);

    Workspace workspace(variant, separator);
    readConfiguration(workspace.document(), lines, ReadFeedback{}, readHooks(workspace));
    workspace.checkTable(variant.tableCodes.all);
    const ConfigDocument& doc = workspace.document();

    unusedIdentifiers(crossReference(doc, workspace.pickLists()));
    // A folder that holds no file: the links are judged, no other unit is read.
    static const std::string noFolder = (std::filesystem::temp_directory_path() / "dorva-fuzz-no-folder").string();
    reviewEquations(doc, noFolder);

    LogicSimulator simulator(doc);
    holdAndCompare(simulator, true, kMaxSimulatedMs / 2);
    holdAndCompare(simulator, false, kMaxSimulatedMs / 2);
    return 0;
}
