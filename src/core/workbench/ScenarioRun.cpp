#include "core/workbench/ScenarioRun.h"

#include <set>
#include <variant>

namespace dorva {
namespace {

std::optional<int> equationNumberOf(std::string_view target) {
    if (target.size() < 2 || target.size() > 4 || target[0] != '#') return std::nullopt;
    int n = 0;
    for (char c : target.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The row a target names, or why it names none.
std::variant<int, std::string> resolveTarget(const LogicSimulator& sim, const std::string& target, bool record) {
    const auto& rows = sim.rows();
    std::vector<int> found;
    const auto number = equationNumberOf(target);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (number ? rows[r].equation == *number : rows[r].id == target) found.push_back(static_cast<int>(r));
    if (found.empty()) return (number ? "ninguna fila tiene la ecuación " : "ninguna fila se llama ") + target;
    if (found.size() > 1) return target + " no es único en el programa";
    const int row = found.front();
    if (record) {
        if (!rows[static_cast<std::size_t>(row)].record) return target + " no es un registro";
        return row;
    }
    if (!sim.evaluated(row)) return target + " no tiene una ecuación evaluada (vacía o que no se lee)";
    return row;
}

std::string timeText(std::int64_t ms) { return std::to_string(ms) + " ms"; }

class Runner {
public:
    Runner(const ConfigDocument& doc, bool trace) : sim_(doc), trace_(trace) { sim_.setKeepChanges(trace); }

    // The rows and inputs of every step, before anything runs, so a fault stops the run whole.
    std::optional<ScenarioError> resolve(const Scenario& scenario) {
        for (const ScenarioStep& step : scenario.steps) {
            std::vector<int> targets;
            if (step.kind == ScenarioStep::Kind::Set) {
                for (const ScenarioAssignment& a : step.pairs) {
                    const InputLookup input = sim_.lookupInput(a.name);
                    if (input.input < 0) return ScenarioError{step.line, input.reason};
                    targets.push_back(input.input);
                }
            } else if (step.kind != ScenarioStep::Kind::At) {
                const bool record = step.kind == ScenarioStep::Kind::ExpectEvent;
                std::vector<std::string> names;
                if (record) names.push_back(step.target);
                for (const ScenarioAssignment& a : step.pairs) names.push_back(a.name);
                for (const std::string& name : names) {
                    const auto row = resolveTarget(sim_, name, record);
                    if (const auto* reason = std::get_if<std::string>(&row)) return ScenarioError{step.line, *reason};
                    targets.push_back(std::get<int>(row));
                }
            }
            resolved_.push_back(std::move(targets));
        }
        return std::nullopt;
    }

    void run(const Scenario& scenario, ScenarioResult& result) {
        if (trace_) traceDelays(result);
        for (std::size_t s = 0; s < scenario.steps.size(); ++s) {
            const ScenarioStep& step = scenario.steps[s];
            const std::vector<int>& targets = resolved_[s];
            switch (step.kind) {
            case ScenarioStep::Kind::At: sim_.advanceTo(step.timeMs); break;
            case ScenarioStep::Kind::Set: {
                std::vector<std::pair<int, bool>> changes;
                for (std::size_t i = 0; i < targets.size(); ++i) changes.emplace_back(targets[i], step.pairs[i].value);
                sim_.setInputs(changes);
                break;
            }
            case ScenarioStep::Kind::Expect:
                for (std::size_t i = 0; i < targets.size(); ++i)
                    check(result, step.line, step.pairs[i].name, step.pairs[i].value, sim_.value(targets[i]));
                break;
            case ScenarioStep::Kind::ExpectEvent: {
                const bool fired = fired_.count({targets.front(), step.timeMs}) > 0;
                check(result, step.line, step.target + " at " + std::to_string(step.timeMs), true, fired);
                break;
            }
            }
            if (trace_) traceChanges(result);
            // Each record's firings, looked up by time however long the log grows.
            for (const RecordEvent& e : sim_.eventsSince(firedSeen_)) fired_.insert({e.row, e.timeMs});
        }
    }

private:
    void check(ScenarioResult& result, int line, const std::string& target, bool expected, bool obtained) {
        if (expected == obtained) {
            ++result.passed;
            return;
        }
        ++result.failed;
        result.failures.push_back({line, target, expected, obtained});
    }

    void traceDelays(ScenarioResult& result) const {
        for (const EquationRow& row : sim_.rows())
            if (row.tree) {
                const std::string delays = unitDelaysText(*row.tree);
                if (!delays.empty()) result.trace.push_back("retardos de " + rowLabel(row) + ": " + delays);
            }
    }

    // The value changes and records since the last step, in time order.
    void traceChanges(ScenarioResult& result) {
        const auto& changes = sim_.changes();
        const std::vector<RecordEvent> events = sim_.eventsSince(eventSeen_);
        const auto& rows = sim_.rows();
        std::size_t event = 0;
        while (changeSeen_ < changes.size() || event < events.size()) {
            const bool change = event >= events.size() ||
                                (changeSeen_ < changes.size() && changes[changeSeen_].timeMs <= events[event].timeMs);
            if (change) {
                const ValueChange& c = changes[changeSeen_++];
                result.trace.push_back(timeText(c.timeMs) + "\t" + rowLabel(rows[static_cast<std::size_t>(c.row)]) +
                                       " = " + (c.value ? "1" : "0"));
            } else {
                const RecordEvent& e = events[event++];
                const EquationRow& row = rows[static_cast<std::size_t>(e.row)];
                result.trace.push_back(timeText(e.timeMs) + "\tregistro " + row.id +
                                       (row.record->text.empty() ? "" : ": " + row.record->text));
            }
        }
    }

    LogicSimulator sim_;
    bool trace_;
    std::vector<std::vector<int>> resolved_;
    std::size_t changeSeen_ = 0, eventSeen_ = 0, firedSeen_ = 0;
    std::set<std::pair<int, std::int64_t>> fired_;
};

} // namespace

ScenarioResult runScenario(const ConfigDocument& doc, const Scenario& scenario, bool trace) {
    ScenarioResult result;
    if (scenario.error) {
        result.error = scenario.error;
        return result;
    }
    Runner runner(doc, trace);
    result.error = runner.resolve(scenario);
    if (!result.error) runner.run(scenario, result);
    return result;
}

std::string failureLine(const ScenarioFailure& f) {
    return "línea " + std::to_string(f.line) + ": " + f.target + " esperado " + (f.expected ? "1" : "0") + ", obtenido " +
           (f.obtained ? "1" : "0");
}

std::string summaryLine(const ScenarioResult& result) {
    return std::to_string(result.passed) + " passed, " + std::to_string(result.failed) + " failed";
}

std::string errorLine(const ScenarioError& error) { return "línea " + std::to_string(error.line) + ": " + error.reason; }

std::vector<std::string> resultLines(const ScenarioResult& result) {
    if (result.error) return {errorLine(*result.error)};
    std::vector<std::string> lines;
    for (const ScenarioFailure& f : result.failures) lines.push_back(failureLine(f));
    lines.push_back(summaryLine(result));
    return lines;
}

std::string_view simulationRules() {
    return "- Las entradas valen 0 o 1; al empezar todas valen 0. V vale 1 y F vale 0.\n"
           "- ! (NO) se aplica al valor que le sigue; los paréntesis agrupan.\n"
           "- SUPUESTO: & (Y) se aplica antes que # (O). Es el orden en que la herramienta cuenta los bloques,\n"
           "  no un orden de evaluación documentado de la unidad: las ecuaciones que mezclan & y # en un mismo\n"
           "  nivel sin paréntesis se marcan [mezcla Y/O], porque la unidad podría leerlas de otro modo.\n"
           "- TR d x es un retardo a la conexión: vale 1 mientras x lleva al menos d ms en 1 sin interrupción\n"
           "  (d tal como está escrito). La unidad cuenta el retardo en pasos de 2,0496 ms redondeados, así\n"
           "  que su retardo real puede diferir en cerca de 1 ms; se muestra al lado del escrito.\n"
           "- El tiempo corre en milisegundos exactos: un retardo cambia su ecuación en su propio instante.\n"
           "- Un registro sin mando se dispara en el flanco de su ecuación (ascendente, descendente o ambos).\n"
           "- SUPUESTO: un registro con mando se dispara cuando el mando pasa a 1 (su flanco queda vacío).\n"
           "- Los valores del instante 0 son los de partida, no flancos.\n";
}

std::string rowLabel(const EquationRow& row) {
    std::string label = row.id;
    if (row.equation >= 0) label += " #" + std::to_string(row.equation);
    if (row.tree && row.tree->mixesAndOr()) label += " [mezcla Y/O]";
    return label;
}

} // namespace dorva
