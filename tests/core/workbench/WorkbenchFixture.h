#pragma once
// A configuration of either program with one KNT-21 and one KNP-23 in slot A, remote input B of
// type level and D of type command, remote output B of type level, and equations set by row.

#include "../logic/LogicFixture.h"

#include "core/workbench/ScenarioRun.h"

namespace dorva::test {

class WorkbenchConfig {
public:
    explicit WorkbenchConfig(const Variant& v) : workspace_(v, ',') {
        ConfigDocument& d = workspace_.document();
        d.boards = boardsOf({{KNT, 'A'}, {KNP, 'A'}, {KNS, 'B'}});
        workspace_.rebuildBoards();
        setRemoteInputType(d, 'B', "Nivel");
        setRemoteInputType(d, 'D', "Mando");
        d.remoteOutputTypes.rows.at(1).field(col::remoteOutput::type) = "Nivel";
    }
    ConfigDocument& doc() { return workspace_.document(); }

    void led(int number, const std::string& text) {
        setEquation(doc(), doc().leds.rows.at(static_cast<std::size_t>(number - 1)), col::led::text, col::led::code, text);
    }
    void record(int number, const std::string& text, const char* edge, const std::string& command = "") {
        Row& row = doc().records.rows.at(static_cast<std::size_t>(number - 1));
        setEquation(doc(), row, col::record::text, col::record::code, text);
        row.field(col::record::edgeText) = command.empty() ? edge : "";
        setCommand(doc(), row, col::record::commandText, col::record::commandCode, command);
    }
    // Remote output B's level association: its equation, or in the first generation one variable's input.
    void remoteOutput(int variable, const std::string& text) {
        doc().remoteOutputAssociations(RemoteKind::Level, 1).at(static_cast<std::size_t>(variable)).value =
            encodeEquation(tokensOf(doc().variant(), text));
    }
    ScenarioResult run(const std::string& scenario) { return runScenario(doc(), readScenario(scenario)); }
    // The trace lines in the order the run handed them on.
    std::vector<std::string> trace(const std::string& scenario) {
        std::vector<std::string> lines;
        runScenario(doc(), readScenario(scenario), [&](const std::string& line) { lines.push_back(line); });
        return lines;
    }

private:
    Workspace workspace_;
};

// Every failure and the fault, one line each, so a failed case shows what the run saw.
inline std::string outcomeOf(const ScenarioResult& r) {
    std::string text = r.error ? errorLine(*r.error) + "\n" : std::string();
    for (const ScenarioFailure& f : r.failures) text += failureLine(f) + "\n";
    return text + summaryLine(r);
}

} // namespace dorva::test
