/*
 * Runs the document's equations offline by compiling each row's tree into a flat Program and
 * re-evaluating rows only when something they read changes. Leaves copy input values into a row's
 * value slots, and operators then run children first. setInputs marks the rows that read a changed
 * input, and settle evaluates the marked rows at the present moment, logging value changes and
 * record events. A running timer pushes a due moment onto a min-heap, and advanceTo pops those in
 * time order, marking and settling at each one. The constructor must size every per-input and
 * per-row vector before compile and reset use them.
 */
#include "core/workbench/LogicSimulator.h"

#include "core/logic/BoardQueries.h"
#include "core/logic/EquationSyntax.h"
#include "core/logic/TokenTable.h"
#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {
namespace {

const char* groupOf(const Token& t) {
    switch (t.kind) {
    case kTokenKntInput:
    case kTokenKnpInput: return "Placas";
    case kTokenPredefined: return "Predefinidas";
    // Every token kind other than the board and predefined kinds is grouped as remote.
    default: return "Remotas";
    }
}

bool isConstant(const Variant& v, const Token& t) {
    // V and F are predefined tokens, so they are held apart as constants rather than offered as
    // inputs.
    return t.kind == kTokenPredefined && (t.index == v.predefinedIndex("V") || t.index == v.predefinedIndex("F"));
}

// A remote input is set as a level input or as a record command.
bool settable(const ConfigDocument& doc, const Token& t) {
    // A remote input is settable only when its slot has type 'N' or 'M'; any other operand is
    // settable when operandAvailable says so.
    if (t.kind == kTokenRemoteInput) return remoteInputHasType(doc, t.slot, 'N') || remoteInputHasType(doc, t.slot, 'M');
    return operandAvailable(doc, t);
}

std::string unavailableReason(const Token& t, std::string_view name) {
    switch (t.kind) {
    case kTokenKntInput:
    case kTokenKnpInput:
        return "la entrada " + std::string(name) + " es de una placa que no está instalada";
    case kTokenRemoteInput:
        return "la entrada remota " + std::string(name) + " no es de un grupo de tipo Nivel o Mando";
    default: return "la entrada predefinida " + std::string(name) + " no está disponible con las placas instaladas";
    }
}

} // namespace

LogicSimulator::LogicSimulator(const ConfigDocument& doc) : rows_(equationRows(doc)), variant_(&doc.variant()) {
    const Variant& v = doc.variant();
    // Picker order: board inputs, predefined inputs, remote inputs.
    const auto& entries = TokenTable::of(v).entries();
    // With the kind loop outside, inputs come grouped by kind in picker order, and within a kind
    // they follow the token table's order.
    for (const int kind : {kTokenKntInput, kTokenKnpInput, kTokenPredefined, kTokenRemoteInput})
        for (const TokenTable::Entry& e : entries)
            if (e.token.kind == kind && !isConstant(v, e.token) && settable(doc, e.token))
                inputs_.push_back(SimulatedInput{e.token, std::string(trimBlanks(e.text)), groupOf(e.token)});
    // Two slots beyond the inputs hold the constants: with 5 inputs the size is 7, index 5 holds 0
    // and index 6 holds 1.
    inputValues_.assign(inputs_.size() + 2, 0);
    inputValues_.back() = 1;
    readers_.resize(inputs_.size());
    commandRecords_.resize(inputs_.size());
    programs_.resize(rows_.size());
    isMarked_.assign(rows_.size(), 0);

    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const EquationRow& row = rows_[r];
        // A row whose text did not read, or that is empty, gets no program, so its values stay
        // empty and evaluated() reports false.
        if (row.tree && !row.tree->empty()) compile(static_cast<int>(r), *row.tree);
        // A record's command is tied to an input by token equality; a command that is not a
        // settable input never fires the record.
        if (row.record && row.record->command)
            for (std::size_t i = 0; i < inputs_.size(); ++i)
                if (inputs_[i].token == *row.record->command) commandRecords_[i].push_back(static_cast<int>(r));
    }
    // Without this, every value would read 0 instead of its starting value.
    reset();
}

void LogicSimulator::compile(int row, const EquationTree& tree) {
    Program& p = programs_[static_cast<std::size_t>(row)];
    const int constantZero = static_cast<int>(inputs_.size());
    for (std::size_t slot = 0; slot < tree.nodes.size(); ++slot) {
        const EquationNode& n = tree.nodes[slot];
        // Not is the default op, so the Not case below only has to set the child.
        Node node{Op::Not, static_cast<int>(slot)};
        switch (n.kind) {
        case NodeKind::Operand: {
            const auto it = std::find_if(inputs_.begin(), inputs_.end(), [&](const SimulatedInput& in) { return in.token == n.token; });
            // A tree reads only available operands, and every available operand is an input; should
            // one not be, it reads as 0 rather than as some other input.
            if (it == inputs_.end()) {
                // Leaves skip ops; they are filled in before any operator runs.
                p.leaves.push_back({node.slot, constantZero});
                continue;
            }
            const int input = static_cast<int>(it - inputs_.begin());
            p.leaves.push_back({node.slot, input});
            auto& readers = readers_[static_cast<std::size_t>(input)];
            // A row's nodes are compiled together and rows in increasing order, so comparing with
            // the last entry keeps each reader list ascending and free of repeats.
            if (readers.empty() || readers.back() != row) readers.push_back(row);
            continue;
        }
        case NodeKind::Constant: p.leaves.push_back({node.slot, constantZero + (n.value ? 1 : 0)}); continue;
        case NodeKind::Not: node.arg = n.children[0]; break;
        case NodeKind::Timer:
            node.op = Op::Timer;
            node.arg = n.children[0];
            // A delay longer than the span is capped at one past it; since now - since never
            // exceeds kMaxSimulatedMs, such a timer never completes, and sums stay in range.
            node.delay = std::min<std::int64_t>(n.delayMs, kMaxSimulatedMs + 1);
            node.timer = static_cast<int>(p.timerSince.size());
            p.timerSince.push_back(-1);
            break;
        case NodeKind::And:
        case NodeKind::Or:
            node.op = n.kind == NodeKind::And ? Op::And : Op::Or;
            node.first = static_cast<int>(p.childList.size());
            node.count = static_cast<int>(n.children.size());
            // And/Or children are flattened into childList, and first and count locate them there.
            p.childList.insert(p.childList.end(), n.children.begin(), n.children.end());
            break;
        }
        p.ops.push_back(node);
    }
    // Non-empty values is what marks the row as evaluated.
    p.values.assign(tree.nodes.size(), 0);
}

bool LogicSimulator::evaluate(int row) {
    Program& p = programs_[static_cast<std::size_t>(row)];
    char* values = p.values.data();
    const int* children = p.childList.data();
    // The leaves first, in one plain pass: most of a long equation is its operands.
    for (const Leaf& leaf : p.leaves) values[leaf.slot] = inputValues_[static_cast<std::size_t>(leaf.source)];
    for (const Node& n : p.ops) {
        char v = 0;
        switch (n.op) {
        case Op::Not: v = !values[n.arg]; break;
        case Op::And:
            v = 1;
            // AND stops at the first 0 child and OR at the first 1, leaving v at that child's
            // value.
            for (int c = 0; c < n.count && v; ++c) v = values[children[n.first + c]];
            break;
        case Op::Or:
            for (int c = 0; c < n.count && !v; ++c) v = values[children[n.first + c]];
            break;
        case Op::Timer: {
            std::int64_t& since = p.timerSince[static_cast<std::size_t>(n.timer)];
            // A 0 input stops the timer, and its output stays 0.
            if (!values[n.arg]) {
                since = -1;
                break;
            }
            // The start time is only set on the first evaluation that sees the input at 1, so
            // later evaluations keep counting from it. A zero delay yields 1 at once and needs no
            // due moment. The bound check keeps now + delay from passing the span or overflowing.
            if (since < 0) {
                since = now_;
                // Due again when the delay runs out, unless that lies past the simulated span.
                if (n.delay > 0 && n.delay <= kMaxSimulatedMs - now_) due_.push({now_ + n.delay, row});
            }
            // With since 1000 and delay 500, the output is 0 at 1200 and 1 from 1500, when the due
            // entry brings the row back.
            v = now_ - since >= n.delay;
            break;
        }
        }
        values[n.slot] = v;
    }
    // The root is the last node.
    return values[p.values.size() - 1] != 0;
}

void LogicSimulator::mark(int row) {
    // isMarked_ keeps a row from being queued twice in one moment.
    if (isMarked_[static_cast<std::size_t>(row)] || !evaluated(row)) return;
    isMarked_[static_cast<std::size_t>(row)] = 1;
    marked_.push_back(row);
}

void LogicSimulator::settle() {
    // Rows read only inputs, never other rows, so sorting changes nothing but the order in which
    // changes and events of one moment are logged.
    std::sort(marked_.begin(), marked_.end());
    for (const int row : marked_) {
        isMarked_[static_cast<std::size_t>(row)] = 0;
        Program& p = programs_[static_cast<std::size_t>(row)];
        const bool before = p.value;
        p.value = evaluate(row);
        // During reset the values are stored without logging, so starting values are never taken
        // as edges.
        if (starting_ || p.value == before) continue;
        if (keepChanges_) changes_.push_back({now_, row, p.value});
        const auto& record = rows_[static_cast<std::size_t>(row)].record;
        // Both fires on any change, Rising only when the value became 1 and Falling only when it
        // became 0.
        if (record && !record->command &&
            (record->edge == RecordEdge::Both || (record->edge == RecordEdge::Rising) == p.value))
            logEvent(row);
    }
    marked_.clear();
}

void LogicSimulator::setInputs(const std::vector<std::pair<int, bool>>& changes) {
    std::vector<int> fired;
    for (const auto& [input, value] : changes) {
        char& held = inputValues_[static_cast<std::size_t>(input)];
        // Unchanged inputs mark nothing, so setting an input to the value it already holds costs
        // no evaluation.
        if (held == static_cast<char>(value)) continue;
        held = value;
        for (const int row : readers_[static_cast<std::size_t>(input)]) mark(row);
        if (value) {
            const auto& records = commandRecords_[static_cast<std::size_t>(input)];
            fired.insert(fired.end(), records.begin(), records.end());
        }
    }
    // An input toggled 0, 1, 0, 1 within one call lists its records twice; the sort and unique log
    // each record once. Command events come before the edge events that settle logs at the same
    // moment.
    std::sort(fired.begin(), fired.end());
    fired.erase(std::unique(fired.begin(), fired.end()), fired.end());
    for (const int row : fired) logEvent(row);
    settle();
}

void LogicSimulator::logEvent(int row) {
    // The log keeps only the newest kKeptEvents entries, while eventsLogged_ goes on counting
    // every one.
    if (events_.size() == kKeptEvents) events_.pop_front();
    events_.push_back({now_, row});
    ++eventsLogged_;
}

std::vector<RecordEvent> LogicSimulator::eventsSince(std::size_t& seen) const {
    // With 12000 logged, seen at 1000 and 10000 kept, fresh is min(11000, 10000) = 10000, so only
    // what the log still holds is returned.
    const std::size_t fresh = std::min(eventsLogged_ - std::min(seen, eventsLogged_), events_.size());
    seen = eventsLogged_;
    return {events_.end() - static_cast<std::ptrdiff_t>(fresh), events_.end()};
}

void LogicSimulator::advanceTo(std::int64_t timeMs) {
    timeMs = std::min(timeMs, kMaxSimulatedMs);
    // Settling at a due moment can start a timer fed by another timer, pushing a later entry; the
    // loop picks that entry up while it falls within timeMs. An entry left over from a timer that
    // has since restarted only re-evaluates its row against the present state.
    while (!due_.empty() && due_.top().first <= timeMs) {
        now_ = due_.top().first;
        while (!due_.empty() && due_.top().first == now_) {
            mark(due_.top().second);
            due_.pop();
        }
        settle();
    }
    // Time never goes back, even when asked for an earlier moment.
    now_ = std::max(now_, timeMs);
}

void LogicSimulator::reset(std::span<const int> startingOn) {
    now_ = 0;
    // Constant 0 is zeroed along with the inputs, which is harmless.
    std::fill(inputValues_.begin(), inputValues_.end() - 1, 0); // the constant 1 stays
    // The starting inputs are set before the settle below, so their effects count as starting
    // values.
    for (const int input : startingOn) inputValues_[static_cast<std::size_t>(input)] = 1;
    due_ = decltype(due_)();
    changes_.clear();
    events_.clear();
    eventsLogged_ = 0;
    // Each program's stored value is left as is; the starting settle overwrites it without
    // logging.
    for (Program& p : programs_) std::fill(p.timerSince.begin(), p.timerSince.end(), -1);
    starting_ = true;
    // mark skips rows with no program, so marking every row is safe.
    for (std::size_t r = 0; r < rows_.size(); ++r) mark(static_cast<int>(r));
    settle();
    starting_ = false;
}

InputLookup LogicSimulator::lookupInput(std::string_view name) const {
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        if (inputs_[i].name == name) return {static_cast<int>(i), {}};
    if (name == "V" || name == "F") return {-1, std::string(name) + " es una constante, no una entrada"};
    // The program's token names tell an input that exists but is not usable from a name that is none.
    if (const TokenTable::Entry* e = TokenTable::of(*variant_).operandNamed(name)) return {-1, unavailableReason(e->token, name)};
    return {-1, "identificador desconocido: " + std::string(name)};
}

std::optional<std::int64_t> LogicSimulator::timerRemaining(int row) const {
    const Program& p = programs_[static_cast<std::size_t>(row)];
    std::optional<std::int64_t> least;
    for (const Node& n : p.ops) {
        if (n.op != Op::Timer) continue;
        const std::int64_t since = p.timerSince[static_cast<std::size_t>(n.timer)];
        // Only timers that are running and have not yet run out count; with since 1000, delay 500
        // and now 1200, 300 is left.
        if (since < 0 || now_ - since >= n.delay) continue;
        const std::int64_t left = since + n.delay - now_;
        if (!least || left < *least) least = left;
    }
    return least;
}

std::int64_t unitDelayMicroseconds(std::int64_t writtenMs) {
    // A tick is 2049.6 µs, hence ×20496 then /10 with +5 to round half up: 244 ticks give
    // (244·20496+5)/10 = 500103 µs.
    return (static_cast<std::int64_t>(timerTicks(static_cast<long>(writtenMs))) * 20496 + 5) / 10;
}

std::string unitDelaysText(const EquationTree& tree) {
    std::string text;
    for (const EquationNode& n : tree.nodes) {
        if (n.kind != NodeKind::Timer) continue;
        if (!text.empty()) text += "; ";
        text += "TR " + std::to_string(n.delayMs) + ": ";
        // A delay above 99999 is reported as beyond the unit, with no figure.
        if (n.delayMs > 99999) {
            text += "fuera del alcance de la unidad";
            continue;
        }
        // Rounds microseconds to tenths of a millisecond, half up: 500103 gives 5001, written
        // "500,1" with a decimal comma.
        const std::int64_t tenths = (unitDelayMicroseconds(n.delayMs) + 50) / 100;
        text += std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " ms en la unidad";
    }
    return text;
}

} // namespace dorva
