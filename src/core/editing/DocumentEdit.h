#pragma once
// Every accepted change of the configuration is a DocumentEdit applied through applyEdit: table
// cells and document values to write, optionally a change of the fitted boards, then the checks to
// run. Applying one returns what changed and the edit that puts back what was there before;
// applying that one returns the first again, which is how undo and redo work.

#include "core/editing/DocumentValue.h"
#include "core/document/TableId.h"
#include "core/logic/fields/FieldResult.h"
#include "core/logic/Workspace.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dorva {

// Columns of the row with `key`, written in the order given.
struct RowWrite {
    TableId table;
    std::string key;
    std::vector<std::pair<int, std::string>> columns;
    bool operator==(const RowWrite&) const = default;
};

struct ValueWrite {
    ValueRef value;
    std::string text;
    // A value a field's rule filled in for an emptied field is stored, but it is no value the user
    // gave: the labels showing the partner's range stay as they are, and so does its undo.
    bool filledIn = false;
    bool operator==(const ValueWrite&) const = default;
};

struct DocumentEdit {
    // The fitted boards: the board-built tables are rebuilt from them and every table is checked.
    std::optional<FittedBoards> boards;
    // The slot stores put in place before that rebuild, which wipes those of removed boards. The
    // edit that undoes a change of boards carries them, so undo gives them back.
    std::optional<SlotStores> stores;
    std::vector<RowWrite> rows;
    std::vector<ValueWrite> values;
    // Table codes checked after writing, in order.
    std::vector<int> checks;
    bool operator==(const DocumentEdit&) const = default;
};

struct RowRef {
    TableId table;
    int row; // position in the table
    bool operator==(const RowRef&) const = default;
};

// What an applied edit changed: rows whose fields or state icon differ afterwards, values whose
// text differs.
struct DocumentChanges {
    std::vector<RowRef> rows;
    std::vector<ValueRef> values;
    // The fitted boards changed: the board-built tables may have other rows altogether.
    bool boards = false;

    bool empty() const { return rows.empty() && values.empty() && !boards; }
    bool touches(TableId table) const;
    std::vector<int> rowsOf(TableId table) const;
};

struct AppliedEdit {
    DocumentChanges changes;
    DocumentEdit undo;
};

// Writes the edit and runs its checks (the workspace's afterCheck, the error report, follows each).
// Writing a column that is not editable or a row that does not exist is a fault of the caller.
AppliedEdit applyEdit(Workspace& workspace, const DocumentEdit& edit);

// The usual edits: one row's columns then its table's check; one value with the checks given; the
// value a field's rule left when it let the focus move on (a fill-in marked as such); the fitted boards;
// checks alone, which write no text (the row states they set follow from the document).
DocumentEdit rowEdit(const Variant& variant, TableId table, std::string key,
                     std::vector<std::pair<int, std::string>> columns);
DocumentEdit valueEdit(ValueRef value, std::string text, std::vector<int> checks = {});
DocumentEdit fieldEdit(ValueRef value, const FieldResult& result);
DocumentEdit boardsEdit(const FittedBoards& boards);
DocumentEdit checkEdit(std::vector<int> checks);

} // namespace dorva
