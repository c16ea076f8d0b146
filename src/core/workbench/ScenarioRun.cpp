/*
 * Runs a parsed scenario against a LogicSimulator built from the document. runScenario passes a
 * parse error straight through. Otherwise a Runner first resolves every name of every step to an
 * input or row index and collects the (record, time) pairs that expect-event lines ask about. Only
 * when all of them resolve does it walk the steps in order: moving time, setting inputs, checking
 * values and firings. After each step it marks the asked firings and, when a trace sink is given,
 * writes out the value changes and records. The free functions turn results into Spanish lines and
 * label rows for the trace.
 */
#include "core/workbench/ScenarioRun.h"

#include "core/text/Utf8.h"

#include <algorithm>
#include <unordered_map>
#include <variant>

namespace dorva {
namespace {

std::optional<int> equationNumberOf(std::string_view target) {
    // Accepts # followed by one to three digits; for example "#12" gives 12, while "#" or "#1234"
    // is read as a plain identifier.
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
    // A value target must be a row the simulator evaluated; record targets skip this test.
    if (!sim.evaluated(row)) return target + " no tiene una ecuación evaluada (vacía o que no se lee)";
    return row;
}

std::string timeText(std::int64_t ms) { return std::to_string(ms) + " ms"; }

// Each name resolved once: a scenario of millions of lines names the same few rows and inputs.
// Only names that resolve are kept (the first that does not stops the run), so the caches stay as
// small as the configuration.
using Resolved = std::unordered_map<std::string_view, int>;

class Runner {
public:
    Runner(const ConfigDocument& doc, const Scenario& scenario, const TraceSink& trace)
        : sim_(doc), scenario_(scenario), trace_(trace) {
        // The simulator keeps value changes only when they will be traced.
        sim_.setKeepChanges(static_cast<bool>(trace));
    }

    // The rows and inputs of every step, before anything runs, so a fault stops the run whole.
    std::optional<ScenarioError> resolve() {
        targets_.resize(scenario_.pairs.size());
        Resolved inputs, rows, records;
        for (const ScenarioStep& step : scenario_.steps) {
            if (step.kind == ScenarioStep::Kind::At) continue;
            // Set names resolve to inputs, Expect names to evaluated rows, and ExpectEvent names
            // to records. Each kind has its own cache, because the same name can pass as a row and
            // fail as a record.
            const bool set = step.kind == ScenarioStep::Kind::Set, event = step.kind == ScenarioStep::Kind::ExpectEvent;
            for (std::uint32_t p = step.first; p < step.first + step.count; ++p) {
                const std::string_view name = scenario_.name(scenario_.pairs[p].name);
                // The cache keys are views into scenario_.names, which outlives these local maps.
                const auto target = set ? resolveInput(inputs, name) : resolveRow(event ? records : rows, name, event);
                if (const auto* reason = std::get_if<std::string>(&target)) return ScenarioError{step.line, *reason};
                targets_[p] = std::get<int>(target);
            }
            // The single pair of an expect-event holds the record, so its target sits at
            // step.first.
            if (event) asked_.emplace_back(targets_[step.first], step.timeMs);
        }
        // Sorting lets firedAt and run use binary search. Removing duplicates gives the same
        // (record, time) one shared flag.
        std::sort(asked_.begin(), asked_.end());
        asked_.erase(std::unique(asked_.begin(), asked_.end()), asked_.end());
        fired_.assign(asked_.size(), 0);
        return std::nullopt;
    }

    void run(ScenarioResult& result) {
        if (trace_) traceDelays();
        for (const ScenarioStep& step : scenario_.steps) {
            const auto pairs = scenario_.pairsOf(step);
            // targets_ runs parallel to scenario_.pairs, so targets[i] belongs to pairs[i].
            const int* targets = targets_.data() + step.first;
            switch (step.kind) {
            case ScenarioStep::Kind::At: sim_.advanceTo(step.timeMs); break;
            case ScenarioStep::Kind::Set: {
                // All inputs of one set line go to the simulator in one call, so they change
                // together.
                std::vector<std::pair<int, bool>> changes;
                for (std::size_t i = 0; i < pairs.size(); ++i)
                    changes.emplace_back(targets[i], pairs[i].value);
                sim_.setInputs(changes);
                break;
            }
            case ScenarioStep::Kind::Expect:
                for (std::size_t i = 0; i < pairs.size(); ++i)
                    if (!check(result, pairs[i].value, sim_.value(targets[i])))
                        result.failures.push_back(
                            {step.line, std::string(scenario_.name(pairs[i].name)), pairs[i].value, !pairs[i].value});
                break;
            case ScenarioStep::Kind::ExpectEvent:
                // Only firings seen after earlier steps count, so an expect-event is met only
                // after an at line has brought time to its MS.
                if (!check(result, true, firedAt(targets[0], step.timeMs)))
                    result.failures.push_back(
                        {step.line, std::string(scenario_.name(pairs[0].name)) + " at " + std::to_string(step.timeMs),
                         true, false});
                break;
            }
            if (trace_) traceChanges();
            // Only the firings some expect-event asks about are kept, however many records fire.
            for (const RecordEvent& e : sim_.eventsSince(firedSeen_)) {
                // Each firing is looked up in the sorted asked_; a firing nobody asked about
                // leaves no trace here.
                const auto asked = std::lower_bound(asked_.begin(), asked_.end(), std::pair{e.row, e.timeMs});
                if (asked != asked_.end() && *asked == std::pair{e.row, e.timeMs})
                    fired_[static_cast<std::size_t>(asked - asked_.begin())] = 1;
            }
        }
    }

private:
    std::variant<int, std::string> resolveInput(Resolved& known, std::string_view name) const {
        if (const auto it = known.find(name); it != known.end()) return it->second;
        const InputLookup input = sim_.lookupInput(name);
        // A negative input index means the lookup failed, and its reason becomes the scenario
        // error.
        if (input.input < 0) return input.reason;
        // emplace returns the inserted entry, so the stored index is what comes back.
        return known.emplace(name, input.input).first->second;
    }
    std::variant<int, std::string> resolveRow(Resolved& known, std::string_view name, bool record) const {
        if (const auto it = known.find(name); it != known.end()) return it->second;
        auto row = resolveTarget(sim_, std::string(name), record);
        // Only successes are cached; a failure ends resolve at once anyway.
        if (const int* found = std::get_if<int>(&row)) known.emplace(name, *found);
        return row;
    }

    bool firedAt(int row, std::int64_t timeMs) const {
        const auto asked = std::lower_bound(asked_.begin(), asked_.end(), std::pair{row, timeMs});
        // resolve put every asked (record, time) into asked_, so the lower bound lands on the
        // exact pair.
        return fired_[static_cast<std::size_t>(asked - asked_.begin())] != 0;
    }

    // Whether the expectation holds, counted either way.
    static bool check(ScenarioResult& result, bool expected, bool obtained) {
        // The conditional yields a reference to one of the two counters, so each check counts
        // exactly once.
        ++(expected == obtained ? result.passed : result.failed);
        return expected == obtained;
    }

    void traceDelays() const {
        for (const EquationRow& row : sim_.rows())
            if (row.tree) {
                // Rows with no delays give an empty text and no trace line.
                const std::string delays = unitDelaysText(*row.tree);
                if (!delays.empty()) trace_("retardos de " + rowLabel(row) + ": " + delays);
            }
    }

    // The value changes and records since the last step, in time order, handed on as they are
    // written so the run keeps none of them.
    void traceChanges() {
        const auto& changes = sim_.changes();
        const std::vector<RecordEvent> events = sim_.eventsSince(eventSeen_);
        const auto& rows = sim_.rows();
        std::size_t change = 0, event = 0;
        while (change < changes.size() || event < events.size()) {
            // Changes and events are merged by time; on a tie the change goes first, so a change
            // and a record both at 100 ms print change then record.
            const bool isChange =
                event >= events.size() || (change < changes.size() && changes[change].timeMs <= events[event].timeMs);
            if (isChange) {
                const ValueChange& c = changes[change++];
                trace_(timeText(c.timeMs) + "\t" + rowLabel(rows[static_cast<std::size_t>(c.row)]) + " = " +
                       (c.value ? "1" : "0"));
            } else {
                const RecordEvent& e = events[event++];
                const EquationRow& row = rows[static_cast<std::size_t>(e.row)];
                trace_(timeText(e.timeMs) + "\tregistro " + row.id +
                       (row.record->text.empty() ? "" : ": " + row.record->text));
            }
        }
        // Cleared so the next step traces only what happens after this one.
        sim_.clearChanges();
    }

    LogicSimulator sim_;
    const Scenario& scenario_;
    const TraceSink& trace_;
    std::vector<int> targets_;                        // per pair of the scenario: its input or row
    std::vector<std::pair<int, std::int64_t>> asked_; // (record, time) of every expect-event, sorted
    std::vector<char> fired_;                         // per asked_: it fired
    std::size_t eventSeen_ = 0, firedSeen_ = 0;
};

} // namespace

ScenarioResult runScenario(const ConfigDocument& doc, const Scenario& scenario, const TraceSink& trace) {
    ScenarioResult result;
    // A scenario that failed to parse is not run at all; its error is passed through.
    if (scenario.error) {
        result.error = scenario.error;
        return result;
    }
    Runner runner(doc, scenario, trace);
    result.error = runner.resolve();
    // Nothing is simulated unless every name in the whole scenario resolved.
    if (!result.error) runner.run(result);
    return result;
}

std::string failureLine(const ScenarioFailure& f) {
    return "línea " + std::to_string(f.line) + ": " + f.target + " esperado " + (f.expected ? "1" : "0") + ", obtenido " +
           (f.obtained ? "1" : "0");
}

std::string summaryLine(const ScenarioResult& result) {
    return std::to_string(result.passed) + " passed, " + std::to_string(result.failed) + " failed";
}

std::string errorLine(const ScenarioError& error) {
    // The reason quotes the scenario as written, which may hold anything a file can.
    return "línea " + std::to_string(error.line) + ": " + shownText(error.reason);
}

std::vector<std::string> resultLines(const ScenarioResult& result) {
    // With an error there are no failures or summary, just the error line.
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
    // A negative equation means the row has none, so only its id shows; otherwise, for example,
    // "R05 #12".
    if (row.equation >= 0) label += " #" + std::to_string(row.equation);
    if (row.tree && row.tree->mixesAndOr()) label += " [mezcla Y/O]";
    return label;
}

} // namespace dorva
