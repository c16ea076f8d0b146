/*
 * Gathers every equation row the unit evaluates, each with its tree parsed against the document as
 * it stands. RowCollector keeps the document and the growing list. Its table() walks one equation
 * table, and add() parses a text and appends the row. equationRows calls them table by table, and
 * that call order is the order of the result. Remote outputs and records are handled apart from
 * the plain tables, and records also get a trigger.
 */
#include "core/workbench/EvaluatedRows.h"

#include "core/document/Identifiers.h"
#include "core/document/TableId.h"
#include "core/logic/EquationOwners.h"
#include "core/logic/PickValidators.h"
#include "core/text/Lines.h"

#include <functional>

namespace dorva {
namespace {

class RowCollector {
public:
    explicit RowCollector(const ConfigDocument& doc) : doc_(doc) {}

    // Returns a reference into rows_, which the next push_back may move, so callers must finish
    // with it before adding again.
    EquationRow& add(std::string page, std::string id, int equation, std::string text) {
        EquationRow row{std::move(page), std::move(id), equation, std::move(text), {}, {}};
        row.tree = parseEquationTree(doc_, row.text);
        rows_.push_back(std::move(row));
        return rows_.back();
    }
    // Every row of an equation table; `more` adds what the table's rows carry besides.
    void table(TableId id, const std::function<void(EquationRow&, const Row&)>& more = {}) {
        const Table& table = tableOf(doc_, id);
        const std::string page = pagePath(id);
        // The column holding the equation differs per table, so it is taken from the table's page
        // description.
        const auto column = static_cast<std::size_t>(pageOf(id).equationColumn);
        for (std::size_t r = 0; r < table.size(); ++r) {
            const Row& source = table.rows[r];
            EquationRow& row =
                add(page, rowName(id, source.key), equationOfRow(doc_.variant(), id, static_cast<int>(r), source.key),
                    source.field(column));
            // Runs before the next add, while the reference to the new row still holds.
            if (more) more(row, source);
        }
    }
    std::vector<EquationRow> take() { return std::move(rows_); }

private:
    const ConfigDocument& doc_;
    std::vector<EquationRow> rows_;
};

// Any text other than the second or third entry of kRecordEdges reads as Rising, empty or unknown
// text included.
RecordEdge edgeOf(const Row& row) {
    const std::string& text = row.field(col::record::edgeText);
    if (text == kRecordEdges[1]) return RecordEdge::Falling;
    if (text == kRecordEdges[2]) return RecordEdge::Both;
    return RecordEdge::Rising;
}

} // namespace

std::vector<EquationRow> equationRows(const ConfigDocument& doc) {
    const Variant& v = doc.variant();
    RowCollector rows(doc);
    rows.table(TableId::Leds);
    rows.table(TableId::Mimic);
    rows.table(TableId::PowerOutputs);
    rows.table(TableId::DigitalOutputs);
    const std::string remotePage = pagePath(TableId::RemoteOutputTypes);
    for (std::size_t g = 0; g < doc.remoteOutputTypes.size(); ++g) {
        const std::string& type = doc.remoteOutputTypes.rows[g].field(col::remoteOutput::type);
        // Only groups whose type text starts with 'N' are read as level groups; an empty type is
        // skipped before front() could be called on it.
        if (type.empty() || type.front() != 'N') continue;
        const int group = static_cast<int>(g);
        const auto& entries = doc.remoteOutputAssociations(RemoteKind::Level, group);
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const std::string text = decodeEquation(v, entries[e].value, {});
            // With level outputs as equations, each entry becomes a row keyed by the group with
            // the group's equation number; otherwise each entry is a variable row of its own,
            // numbered -1.
            if (v.levelOutputIsEquation)
                rows.add(remotePage, remoteOutputKey(group), v.remoteOutputEquation(group), text);
            else
                rows.add(remotePage, remoteOutputVariableKey(group, static_cast<int>(e)), -1, text);
        }
    }
    rows.table(TableId::Warnings);
    rows.table(TableId::Messages);
    rows.table(TableId::Records, [&doc](EquationRow& row, const Row& source) {
        RecordTrigger trigger{edgeOf(source), std::nullopt,
                              std::string(trimBlanks(source.field(col::record::display)))};
        const CommandPick command = readCommand(doc, source.field(col::record::commandText));
        // A command enters the trigger only when the pick reads and names one; it becomes a remote
        // input token from the pair readCommand returns.
        if (command.result == kPickRead && command.command)
            trigger.command = Token{kTokenRemoteInput, command.command->first, command.command->second};
        row.record = std::move(trigger);
    });
    rows.table(TableId::OpeningManoeuvres);
    rows.table(TableId::ClosingManoeuvres);
    return rows.take();
}

} // namespace dorva
