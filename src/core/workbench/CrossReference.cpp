/*
 * Builds the identifier cross reference from the pick lists and the document's input fields.
 * Picker names are registered first, so they keep picker order and are marked as existing. Each
 * field's identifiers are then added as uses, which creates non-existing entries for names no
 * picker offers. Equation rows that are empty but have a display text are collected along the way.
 */
#include "core/workbench/CrossReference.h"

#include "core/logic/BoardQueries.h"
#include "core/logic/EquationParser.h"
#include "core/text/Lines.h"

#include <unordered_map>

namespace dorva {
namespace {

bool isConstant(std::string_view name) { return name == "V" || name == "F"; }

// The display text beside a row's equation, for the tables whose rows carry one.
const std::string* displayText(const ConfigDocument& doc, const RowPlace& place) {
    if (place.kind != PlaceKind::TableRow) return nullptr;
    const Row& row = tableOf(doc, place.table).rows.at(static_cast<std::size_t>(place.position));
    switch (place.table) {
    case TableId::Warnings: return &row.field(col::warning::display);
    case TableId::Messages: return &row.field(col::message::display);
    case TableId::Records: return &row.field(col::record::display);
    default: return nullptr;
    }
}

} // namespace

CrossReference crossReference(const ConfigDocument& doc, const PickLists& lists) {
    CrossReference xref;
    std::unordered_map<std::string, std::size_t> index;
    // index maps a name to its slot in xref.identifiers. A name already present keeps the exists
    // flag it was first given, so a picker name stays existing when a field names it later.
    auto entry = [&](const std::string& name, bool exists) -> IdentifierUses& {
        const auto [it, added] = index.emplace(name, xref.identifiers.size());
        if (added) xref.identifiers.push_back({name, exists, {}});
        return xref.identifiers[it->second];
    };
    for (const std::string& name : lists.kntInputs) if (!name.empty()) entry(name, true);
    for (const std::string& name : lists.knpInputs) if (!name.empty()) entry(name, true);
    // Starts at 1 and passes n - 1, because list positions sit one above the predefined numbers
    // that predefinedAvailable takes. Inputs that are not available are left out.
    for (std::size_t n = 1; n < lists.predefinedInputs.size(); ++n) {
        const std::string& name = lists.predefinedInputs[n];
        if (!isConstant(name) && predefinedAvailable(doc, static_cast<int>(n) - 1)) entry(name, true);
    }
    for (const auto* list : {&lists.remoteLevelInputs, &lists.kncInputs, &lists.analogRemoteInputs, &lists.commands})
        for (const std::string& name : *list)
            if (!name.empty()) entry(name, true);

    const Variant& variant = doc.variant();
    for (const InputField& field : inputFields(doc)) {
        const std::vector<std::string> names = identifiersOf(variant, field);
        // A name repeated in one field is one use of it.
        for (std::size_t i = 0; i < names.size(); ++i) {
            bool seen = false;
            for (std::size_t j = 0; j < i && !seen; ++j) seen = names[j] == names[i];
            if (!seen) entry(names[i], false).uses.push_back({field.place, field.text});
        }
        // Only warning, message and record rows carry a display text, and a display text made only
        // of blanks is not reported.
        if (field.kind == FieldKind::Equation && isEmptyEquation(field.text))
            if (const std::string* display = displayText(doc, field.place); display && !trimBlanks(*display).empty())
                xref.emptyEquations.push_back({field.place, *display});
    }
    return xref;
}

// Names held only by fields always have at least one use, so only picker names can end up here.
std::vector<std::string> unusedIdentifiers(const CrossReference& xref) {
    std::vector<std::string> unused;
    for (const IdentifierUses& id : xref.identifiers)
        if (id.exists && id.uses.empty()) unused.push_back(id.identifier);
    return unused;
}

} // namespace dorva
