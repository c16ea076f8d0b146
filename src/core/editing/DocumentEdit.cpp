#include "core/editing/DocumentEdit.h"

#include "core/editing/SlotStoreSync.h"
#include "core/logic/EquationOwners.h"
#include "core/logic/EquationParser.h"

#include <algorithm>
#include <stdexcept>

namespace dorva {
namespace {

Row& rowToWrite(ConfigDocument& doc, const RowWrite& write) {
    Row& row = tableOf(doc, write.table).at(write.key);
    const auto editable = editableColumns(write.table);
    for (const auto& [column, text] : write.columns)
        if (std::find(editable.begin(), editable.end(), column) == editable.end())
            throw std::logic_error("column " + std::to_string(column) + " of " + write.key + " is not editable");
    return row;
}

// The checker leaves the element places of an empty equation alone; the equation editor frees them
// when it accepts an empty text. Undo and redo write texts without the editor, and emptied mimic rows
// have none, so writing an empty equation frees them here, or they would stay booked by an equation
// that no longer exists.
void freePlacesOfEmptiedEquation(Workspace& workspace, const RowWrite& write, const Row& row) {
    const Table& table = tableOf(workspace.document(), write.table);
    const int equation = equationOfRow(workspace.document().variant(), write.table,
                                       static_cast<int>(&row - table.rows.data()), write.key);
    if (equation < 0) return;
    for (const auto& [column, text] : write.columns)
        if (column == pageOf(write.table).equationColumn && isEmptyEquation(text)) workspace.checker().takeElements(equation, 0);
}

DocumentChanges differences(const ConfigDocument& before, const ConfigDocument& after) {
    DocumentChanges changes;
    changes.boards = before.boards != after.boards;
    for (TableId id : kAllTables) {
        const Table& old = tableOf(before, id);
        const Table& now = tableOf(after, id);
        // Tables the board rebuild gave other rows are shown afresh as a whole.
        if (old.size() != now.size()) {
            changes.boards = true;
            continue;
        }
        for (std::size_t r = 0; r < now.size(); ++r)
            if (!(old.rows[r] == now.rows[r])) changes.rows.push_back({id, static_cast<int>(r)});
    }
    for (const ValueRef& value : allValues(after))
        if (valueText(before, value) != valueText(after, value)) changes.values.push_back(value);
    return changes;
}

} // namespace

bool DocumentChanges::touches(TableId table) const {
    return boards || std::any_of(rows.begin(), rows.end(), [table](const RowRef& r) { return r.table == table; });
}

std::vector<int> DocumentChanges::rowsOf(TableId table) const {
    std::vector<int> positions;
    for (const RowRef& r : rows)
        if (r.table == table) positions.push_back(r.row);
    return positions;
}

AppliedEdit applyEdit(Workspace& workspace, const DocumentEdit& edit) {
    ConfigDocument& doc = workspace.document();
    const ConfigDocument before = doc;
    AppliedEdit applied;
    DocumentEdit& undo = applied.undo;
    undo.checks = edit.checks;

    // The rebuild replaces the board-built rows, so a change of boards writes nothing else.
    if ((edit.stores && !edit.boards) || (edit.boards && !(edit.rows.empty() && edit.values.empty())))
        throw std::logic_error("a change of boards stands alone");
    if (edit.boards) {
        undo.boards = doc.boards;
        undo.stores = doc.stores;
        if (edit.stores) doc.stores = *edit.stores;
        doc.boards = *edit.boards;
        workspace.rebuildBoards();
    }
    // Everything is validated before anything is written, so a faulty edit leaves no half of it.
    std::vector<Row*> targets;
    for (const RowWrite& write : edit.rows)
        targets.push_back(&rowToWrite(doc, write));
    for (const ValueWrite& write : edit.values)
        requireValueText(doc, write.value, write.text);

    for (std::size_t i = 0; i < edit.rows.size(); ++i) {
        const RowWrite& write = edit.rows[i];
        RowWrite old{write.table, write.key, {}};
        for (const auto& [column, text] : write.columns) {
            std::string& cell = targets[i]->field(static_cast<std::size_t>(column));
            old.columns.emplace_back(column, cell);
            cell = text;
        }
        std::reverse(old.columns.begin(), old.columns.end());
        undo.rows.push_back(std::move(old));
        freePlacesOfEmptiedEquation(workspace, write, *targets[i]);
        writeRowToSlotStore(doc, write.table, write.key);
    }
    for (const ValueWrite& write : edit.values) {
        undo.values.push_back({write.value, valueText(doc, write.value), write.filledIn});
        setValueText(doc, write.value, write.text);
        if (!write.filledIn) rebuildLabelsOf(doc, write.value);
    }
    // Undoing writes the old texts in reverse order, so a cell written twice ends as it began.
    std::reverse(undo.rows.begin(), undo.rows.end());
    std::reverse(undo.values.begin(), undo.values.end());

    // The pickers and the editor offer the remote inputs by type.
    if (std::any_of(edit.rows.begin(), edit.rows.end(),
                    [](const RowWrite& w) { return w.table == TableId::RemoteInputTypes; }))
        workspace.rebuildRemotePickLists();
    for (int code : edit.checks)
        workspace.checkTable(code);
    applied.changes = differences(before, doc);
    return applied;
}

DocumentEdit rowEdit(const Variant& variant, TableId table, std::string key,
                     std::vector<std::pair<int, std::string>> columns) {
    DocumentEdit edit;
    edit.rows.push_back({table, std::move(key), std::move(columns)});
    if (const int code = checkCodeOf(variant, table); code >= 0) edit.checks.push_back(code);
    return edit;
}

DocumentEdit valueEdit(ValueRef value, std::string text, std::vector<int> checks) {
    DocumentEdit edit;
    edit.values.push_back({value, std::move(text)});
    edit.checks = std::move(checks);
    return edit;
}

DocumentEdit fieldEdit(ValueRef value, const FieldResult& result) {
    DocumentEdit edit = valueEdit(value, result.text);
    edit.values.front().filledIn = result.filledIn;
    return edit;
}

DocumentEdit boardsEdit(const FittedBoards& boards) {
    DocumentEdit edit;
    edit.boards = boards;
    return edit;
}

DocumentEdit checkEdit(std::vector<int> checks) {
    DocumentEdit edit;
    edit.checks = std::move(checks);
    return edit;
}

} // namespace dorva
