#include "core/logic/Workspace.h"

namespace dorva {

Workspace::Workspace(const Variant& variant, char decimalSeparator)
    : document_(variant, decimalSeparator), interpreter_(variant), checker_(document_, interpreter_), pickLists_(variant) {
    // A new document already has its board-built rows (the first generation's power outputs among them).
    tablesShown_ = rebuildBoardTables(document_, pickLists_, sink_);
    pickLists_.rebuildRemote(document_);
}

void Workspace::releaseAllocations() {
    interpreter_.releaseAll();
    checker_.resetPool();
}

void Workspace::resetToDefaults() {
    document_.resetToDefaults();
    releaseAllocations();
    // The defaults type no remote input, so no picker may still offer those of the previous document.
    pickLists_.rebuildRemote(document_);
}

void Workspace::rebuildBoards() {
    tablesShown_ = rebuildBoardTables(document_, pickLists_, sink_);
    // "IfDS" depends on the coil rows, which the full check reaches only after every equation.
    checkTable(document_.variant().tableCodes.coil);
    checkTable(document_.variant().tableCodes.all);
}

void Workspace::rebuildRemotePickLists() { pickLists_.rebuildRemote(document_); }

void Workspace::checkTable(int code) {
    checker_.checkTable(code);
    errorFree_ = false;
    afterCheck.notify(*this);
}

} // namespace dorva
