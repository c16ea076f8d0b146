#pragma once
// Names for the document's tables, so an edit can say which table it writes and a change can say
// which table's rows moved, without holding pointers into the document.

#include "core/document/ConfigDocument.h"

#include <array>
#include <span>

namespace dorva {

enum class TableId {
    Leds,
    Annunciator,
    Mimic,
    Measurement,
    Warnings,
    Messages,
    Records,
    OpeningManoeuvres,
    ClosingManoeuvres,
    CoilInputs,
    Users,
    RemoteInputTypes,
    RemoteOutputTypes,
    PowerOutputs,
    Monostables,
    WearBoard,
    DigitalInputs,
    DigitalOutputs,
    AnalogInputs,
    AnalogOutputs,
};

inline constexpr std::array<TableId, 20> kAllTables{
    TableId::Leds,
    TableId::Annunciator,
    TableId::Mimic,
    TableId::Measurement,
    TableId::Warnings,
    TableId::Messages,
    TableId::Records,
    TableId::OpeningManoeuvres,
    TableId::ClosingManoeuvres,
    TableId::CoilInputs,
    TableId::Users,
    TableId::RemoteInputTypes,
    TableId::RemoteOutputTypes,
    TableId::PowerOutputs,
    TableId::Monostables,
    TableId::WearBoard,
    TableId::DigitalInputs,
    TableId::DigitalOutputs,
    TableId::AnalogInputs,
    TableId::AnalogOutputs,
};

Table& tableOf(ConfigDocument& doc, TableId id);
const Table& tableOf(const ConfigDocument& doc, TableId id);

// The check that judges the table after an edit (-1 where the program has none).
int checkCodeOf(const Variant& variant, TableId id);

// The columns an edit may write; the others hold check states, which only the checker sets, or
// fixed descriptions.
std::span<const int> editableColumns(TableId id);

// The equation number of the row at `position` (with `key`) for tables with an equation column
// (always column 0), else -1.
int equationOfRow(const Variant& variant, TableId id, int position, const std::string& key);

} // namespace dorva
