#pragma once
// Every field of the configuration that names inputs, in the order the pages show them: the
// equation rows, the single input picks (annunciator, coil supervision, timing contacts, the
// first generation's level associations), the analog inputs and the command lists. The
// cross-reference and the review of the equations walk the same list.

#include "core/document/ConfigDocument.h"
#include "core/document/TableId.h"
#include "core/logic/EquationCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace dorva {

enum class PlaceKind { TableRow, TimingContact, RemoteAssociation };

// Where a field sits, enough for a window to open its page and select its row.
struct RowPlace {
    PlaceKind kind = PlaceKind::TableRow;
    TableId table = TableId::Leds; // the manoeuvre table of a contact, RemoteOutputTypes for an association
    int position = 0;              // the row's position; the group of an association
    int variable = 0;              // the variable of an association
    std::string page;              // the section of the tree: "Leds", "Maniobras"
    std::string row;               // "L03", "OdS1A", "Apertura.Hblt", "OnB" / "OnB01"
    int equation = -1;             // its equation number, -1 for a field that is no equation
    bool operator==(const RowPlace&) const = default;
};

enum class FieldKind { Equation, Input, AnalogInput, Commands };

struct InputField {
    RowPlace place;
    FieldKind kind;
    std::string text; // as shown
};

std::vector<InputField> inputFields(const ConfigDocument& doc);

// An operand's identifier as written, without its closing blank.
std::string operandName(const Variant& variant, const Token& token);

// The identifiers a field names, as written, in order, repeats included; never V or F.
std::vector<std::string> identifiersOf(const Variant& variant, const InputField& field);

} // namespace dorva
