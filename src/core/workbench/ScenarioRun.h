#pragma once
// Running a scenario against a configuration's logic: every expectation checked, every failure kept
// with its line, and on request the trace of every value change and record, handed on as it goes.

#include "core/document/ConfigDocument.h"
#include "core/workbench/LogicSimulator.h"
#include "core/workbench/Scenario.h"

#include <functional>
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
};

// Where the trace of a run goes, a line at a time as the run makes it: every value change with its
// time, every record fired and, first, the unit's delays. The run keeps none of it.
using TraceSink = std::function<void(const std::string&)>;

// Runs the scenario; without a trace sink nothing of the trace is made.
ScenarioResult runScenario(const ConfigDocument& doc, const Scenario& scenario, const TraceSink& trace = {});

// "línea N: TARGET esperado V, obtenido W"
std::string failureLine(const ScenarioFailure& failure);
// "N passed, N failed"
std::string summaryLine(const ScenarioResult& result);
// "línea N: razón", the quoted text with its control characters and broken UTF-8 as "?"
std::string errorLine(const ScenarioError& error);

// The failure lines and the summary of a run, or the fault's line alone.
std::vector<std::string> resultLines(const ScenarioResult& result);

// What the simulator takes an equation to mean, with its two assumptions marked, for its help.
std::string_view simulationRules();

// A row as the simulator names it: its identifier, its equation number, and a mark when AND and OR
// mix on one level, since the unit may read that otherwise.
std::string rowLabel(const EquationRow& row);

} // namespace dorva
