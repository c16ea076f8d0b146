#pragma once
// Turns the fitted boards into the rows of the board-built tables and the entries of the pickers'
// board lists, and resets the slot stores of slots without a board.

#include "core/common/Message.h"
#include "core/document/ConfigDocument.h"
#include "core/logic/PickLists.h"

namespace dorva {

// Which board-built tables the windows show after a rebuild.
struct BoardTablesShown {
    bool digitalInputs = false, digitalOutputs = false, powerOutputs = false, analogInputs = false,
         analogOutputs = false, wearBoard = false;
    bool digitalBranch() const { return digitalInputs || digitalOutputs; }
    bool analogBranch() const { return analogInputs || analogOutputs; }
};

// Stored codes are decoded for display; a malformed one is reported to `sink`.
BoardTablesShown rebuildBoardTables(ConfigDocument& doc, PickLists& lists, const MessageSink& sink);

} // namespace dorva
