#pragma once
// The configuration's logic run offline. Inputs are 0 or 1, all 0 at time 0; V is 1 and F is 0;
// NOT binds the value after it; AND binds before OR (assumed: the order the tool counts blocks in,
// not a documented order of the unit); TR d x is 1 while x has been 1 without a break for at least
// d ms as written. A record without a command fires on its equation's edge; one with a command fires
// when the command goes to 1 (assumed, its edge text being empty then). The values every equation
// takes at time 0 are its starting values, not edges. Time counts whole milliseconds and runs from
// one change to the next, so a timer changes its equation at its own moment, between any two
// moments the caller asks for.

#include "core/document/ConfigDocument.h"
#include "core/workbench/EvaluatedRows.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

// The latest moment the simulation reaches (about 317 years), so no sum of times can overflow.
inline constexpr std::int64_t kMaxSimulatedMs = 10'000'000'000'000;
// The records a simulation keeps in its log: an hour of a busy configuration must not fill memory.
inline constexpr std::size_t kKeptEvents = 10'000;

struct SimulatedInput {
    Token token;
    std::string name;  // as equations write it
    std::string group; // "Placas", "Predefinidas", "Remotas", as the pickers group them
};

struct ValueChange {
    std::int64_t timeMs;
    int row; // index into rows()
    bool value;
};

struct RecordEvent {
    std::int64_t timeMs;
    int row; // the record's index into rows()
};

// The settable input a name stands for, or why there is none.
struct InputLookup {
    int input = -1;
    std::string reason; // Spanish, when input is -1
};

class LogicSimulator {
public:
    explicit LogicSimulator(const ConfigDocument& doc);

    const std::vector<EquationRow>& rows() const { return rows_; }
    const std::vector<SimulatedInput>& inputs() const { return inputs_; }
    InputLookup lookupInput(std::string_view name) const;

    std::int64_t now() const { return now_; }
    bool input(int index) const { return inputValues_[static_cast<std::size_t>(index)] != 0; }
    // Whether the row holds an equation that reads and is not empty.
    bool evaluated(int row) const { return !programs_[static_cast<std::size_t>(row)].values.empty(); }
    bool value(int row) const { return programs_[static_cast<std::size_t>(row)].value; }
    // The time left to the next timer of the row that is running, if one is.
    std::optional<std::int64_t> timerRemaining(int row) const;

    // Inputs changed together at the present moment.
    void setInputs(const std::vector<std::pair<int, bool>>& changes);
    void setInput(int index, bool value) { setInputs({{index, value}}); }
    // Runs the time on to `timeMs` (no earlier than now, at most kMaxSimulatedMs).
    void advanceTo(std::int64_t timeMs);
    // Back to time 0 with the inputs of `startingOn` at 1 and every other at 0; the log and the
    // changes emptied. Those inputs are part of the start: their equations' values are starting
    // values, no edges.
    void reset(std::span<const int> startingOn = {});

    // Every change of an equation's value after time 0 since the last clearChanges, while
    // keepChanges is on (off at first); a caller that keeps it on takes them as they come.
    void setKeepChanges(bool on) { keepChanges_ = on; }
    const std::vector<ValueChange>& changes() const { return changes_; }
    void clearChanges() { changes_.clear(); }
    // The latest records fired, at most kKeptEvents of them, oldest first; eventsLogged() counts
    // every one since the reset.
    const std::deque<RecordEvent>& events() const { return events_; }
    std::size_t eventsLogged() const { return eventsLogged_; }
    // The records fired since `seen` counted them, `seen` brought up to date; fewer when more than
    // the log keeps have fired since.
    std::vector<RecordEvent> eventsSince(std::size_t& seen) const;

private:
    enum class Op : std::uint8_t { Not, Timer, And, Or };
    // The tree's operators; its operands and constants are leaves, copied in before the operators run.
    struct Node {
        Op op;
        int slot = 0;         // where its value goes in values: its place in the tree
        int arg = 0;          // Not, Timer: the child's slot
        int first = 0, count = 0; // And, Or: the children's slots in childList
        std::int64_t delay = 0;   // Timer
        int timer = -1;           // Timer: its place in timerSince
    };
    struct Leaf {
        int slot;
        int source; // index into inputValues_, whose last two entries are the constants 0 and 1
    };
    struct Program {
        std::vector<Leaf> leaves;
        std::vector<Node> ops; // children first
        std::vector<int> childList;
        std::vector<std::int64_t> timerSince; // -1: the timer's input is 0
        std::vector<char> values;             // one per tree node, the root last; empty when not evaluated
        bool value = false;
    };
    using Due = std::pair<std::int64_t, int>; // time, row

    void compile(int row, const EquationTree& tree);
    bool evaluate(int row);
    // Evaluates the marked rows at the present moment, logging changes and record edges.
    void settle();
    void mark(int row);

    std::vector<EquationRow> rows_;
    const Variant* variant_;
    std::vector<Program> programs_;
    std::vector<SimulatedInput> inputs_;
    std::vector<char> inputValues_; // one per input, then the constants 0 and 1
    std::vector<std::vector<int>> readers_;        // input -> rows that read it
    std::vector<std::vector<int>> commandRecords_; // input -> records it commands
    std::vector<int> marked_;
    std::vector<char> isMarked_;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> due_;
    std::int64_t now_ = 0;
    bool keepChanges_ = false;
    bool starting_ = false;
    std::vector<ValueChange> changes_;
    std::deque<RecordEvent> events_;
    std::size_t eventsLogged_ = 0;
    void logEvent(int row);
};

// The delay the unit runs for a written one: ticks of 2.0496 ms, rounded half up. In microseconds.
std::int64_t unitDelayMicroseconds(std::int64_t writtenMs);
// "TR 500: 500,1 ms en la unidad" for every timer of a tree, joined by "; "; empty without timers.
std::string unitDelaysText(const EquationTree& tree);

} // namespace dorva
