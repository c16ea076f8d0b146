#pragma once
// Running a scenario against a configuration's logic: every expectation checked, every failure kept
// with its line, and on request the trace of every value change and record.

#include "core/document/ConfigDocument.h"
#include "core/workbench/LogicSimulator.h"
#include "core/workbench/Scenario.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

struct ScenarioFailure {
    int line = 0;
    std::string target; // as written; "R05 at 1500" for an event
    bool expected = false;
    bool obtained = false;
};

struct ScenarioResult {
    std::optional<ScenarioError> error; // a fault of the scenario: nothing was run
    std::vector<ScenarioFailure> failures;
    int passed = 0, failed = 0;
    std::vector<std::string> trace; // empty unless asked for
};

ScenarioResult runScenario(const ConfigDocument& doc, const Scenario& scenario, bool trace);

// "línea N: TARGET esperado V, obtenido W"
std::string failureLine(const ScenarioFailure& failure);
// "N passed, N failed"
std::string summaryLine(const ScenarioResult& result);
// "línea N: razón"
std::string errorLine(const ScenarioError& error);

// The failure lines and the summary of a run, or the fault's line alone.
std::vector<std::string> resultLines(const ScenarioResult& result);

// What the simulator takes an equation to mean, with its two assumptions marked, for its help.
std::string_view simulationRules();

// A row as the simulator names it: its identifier, its equation number, and a mark when AND and OR
// mix on one level, since the unit may read that otherwise.
std::string rowLabel(const EquationRow& row);

} // namespace dorva
