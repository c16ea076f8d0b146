#pragma once
// Rows of the board-built tables are made from the slot stores whenever the boards change, so an
// edit of such a row must reach the store of its slot and terminal too, or the next rebuild (and
// the file writer, which reads the stores) would lose it.

#include "core/document/ConfigDocument.h"
#include "core/document/TableId.h"

#include <string>

namespace dorva {

// Copies the editable columns of the row with `key` into its store entry. Rows of other tables,
// and tables whose store value is not a column (the analog outputs' input codes), are left alone.
void writeRowToSlotStore(ConfigDocument& doc, TableId table, const std::string& key);

} // namespace dorva
