// Feeds arbitrary bytes to the scenario reader and runs what reads against a configuration of
// either program with timers, nested timers, mixed levels and records on edges and on a command.

#include "core/logic/TokenTable.h"
#include "core/logic/Workspace.h"
#include "core/workbench/ScenarioRun.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

void setText(dorva::Row& row, std::size_t column, const std::string& text) { row.field(column) = text; }

std::unique_ptr<dorva::Workspace> configuration(const dorva::Variant& v) {
    using namespace dorva;
    auto ws = std::make_unique<Workspace>(v, ',');
    ConfigDocument& doc = ws->document();
    doc.boards.set(BoardKind::Knt21, 0, true);
    doc.boards.set(BoardKind::Knp23, 0, true);
    ws->rebuildBoards();
    doc.remoteInputTypes.rows[1].field(col::remoteInput::type) = "Nivel";
    doc.remoteInputTypes.rows[3].field(col::remoteInput::type) = "Mando";
    setText(doc.leds.rows[0], col::led::text, "TR 500 IdA01 & IdA02 # IdA03");
    setText(doc.leds.rows[1], col::led::text, "TR 20 ( TR 10 ! IdA04 ) # InB01");
    setText(doc.leds.rows[2], col::led::text, "TR 0 IdA05 & V # F");
    setText(doc.records.rows[0], col::record::text, "TR 7 IdA01 # IdA06");
    doc.records.rows[1].field(col::record::edgeText) = "Ambos";
    setText(doc.records.rows[1], col::record::text, "! IdA02");
    setText(doc.records.rows[2], col::record::commandText, "InD01");
    return ws;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    using namespace dorva;
    static const auto dorva2 = configuration(Variant::dorva2());
    static const auto dorva1 = configuration(Variant::dorva1());
    const ConfigDocument& doc = (data[0] & 1 ? dorva1 : dorva2)->document();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    TraceSink trace;
    if (data[0] & 2)
        trace = [](const std::string& line) {
            if (line.empty()) __builtin_trap();
        };
    const ScenarioResult result = runScenario(doc, readScenario(text), trace);
    // Every outcome formats: a fault names a line of the text, every expectation counts once.
    const auto lines = resultLines(result);
    if (lines.empty()) __builtin_trap();
    if (!result.error && static_cast<std::size_t>(result.failed) != result.failures.size()) __builtin_trap();
    return 0;
}
