#pragma once
// Every equation of a configuration that the unit evaluates, with the row it stands on: LEDs,
// mimic, power and digital outputs, warnings, messages, records, manoeuvres and the level remote
// outputs (an equation in the current generation, a single input per variable in the first).

#include "core/document/ConfigDocument.h"
#include "core/workbench/EquationTree.h"

#include <optional>
#include <string>
#include <vector>

namespace dorva {

enum class RecordEdge { Rising, Falling, Both };

struct RecordTrigger {
    RecordEdge edge = RecordEdge::Rising;
    std::optional<Token> command; // a record with a command fires on the command, not on an edge
    std::string text;             // the record's text as the unit shows it
};

struct EquationRow {
    std::string page;  // the configuration tree's area and section
    std::string id;    // "L03", "ADV01", "R05", "OdA01", "Apertura.Hblt", "OnB" (OnB01 .. OnB12 in Dorva1)
    int equation = -1; // -1 for the first generation's level remote outputs, which are inputs
    std::string text;  // as the row shows it
    std::optional<EquationTree> tree; // none when the text does not read as the document stands
    std::optional<RecordTrigger> record;
};

// Every row that holds an equation or a level output input, in the configuration tree's order,
// empty rows included (their tree is the empty one).
std::vector<EquationRow> equationRows(const ConfigDocument& doc);

} // namespace dorva
