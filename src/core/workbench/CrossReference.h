#pragma once
// Where every input identifier is used: each equation and input field of the configuration that
// names it, and what exists but is used nowhere.

#include "core/logic/PickLists.h"
#include "core/workbench/InputFields.h"

#include <string>
#include <vector>

namespace dorva {

struct InputUse {
    RowPlace place;
    std::string text; // the field as shown
};

struct IdentifierUses {
    std::string identifier;
    bool exists = true; // offered by a picker now; false for a name only a field still holds
    std::vector<InputUse> uses;
};

struct CrossReference {
    // The identifiers the pickers offer, in their order (KNT-21, KNP-23, predefined, remote level,
    // KNC-25, remote analog, commands), then those the fields name that no picker offers, in the
    // order the fields name them. V and F are constants, not identifiers.
    std::vector<IdentifierUses> identifiers;
    // Equation rows with a display text but no equation.
    std::vector<InputUse> emptyEquations;
};

CrossReference crossReference(const ConfigDocument& doc, const PickLists& lists);

// The identifiers that exist and are used nowhere, in picker order.
std::vector<std::string> unusedIdentifiers(const CrossReference& xref);

} // namespace dorva
