#pragma once
// Names for the document's tables, so an edit can say which table it writes and a change can say
// which table's rows moved, without holding pointers into the document; and where each table sits
// in the configuration tree, with the column of its equations.

#include "core/document/ConfigDocument.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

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

// A table's page: the area and section of the configuration tree that show it, as the tree names
// them (no section: the area itself), and the column of its rows' equation texts (-1: none). The
// tree, the logic tools and the general report name the pages and walk the equations through it.
struct TablePage {
    std::string_view area;
    std::string_view section;
    int equationColumn = -1;
    std::string_view rowPrefix = {}; // before a row's key in its name: the manoeuvre lists share a page
};
const TablePage& pageOf(TableId id);
// "Señalización\\Leds": the area and section as one text.
std::string pagePath(TableId id);
// A row's name on its page: "L03", "Apertura.Hblt".
std::string rowName(TableId id, const std::string& key);

// The tables whose rows hold an equation, in the configuration tree's order.
inline constexpr std::array<TableId, 9> kEquationTables{
    TableId::Leds,     TableId::Mimic,   TableId::PowerOutputs,      TableId::DigitalOutputs,    TableId::Warnings,
    TableId::Messages, TableId::Records, TableId::OpeningManoeuvres, TableId::ClosingManoeuvres,
};

} // namespace dorva
