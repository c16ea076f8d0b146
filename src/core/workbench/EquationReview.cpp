/*
 * Runs the per-equation review on every equation field of the document, flags rows that repeat an
 * equation already seen in the same table, and then appends the remote-link findings. Because
 * fields come in page order, a duplicate points back to the earliest row.
 */
#include "core/workbench/EquationReview.h"

#include "core/logic/EquationParser.h"
#include "core/workbench/EquationFindings.h"
#include "core/workbench/RemoteLinkReview.h"

#include <unordered_map>

namespace dorva {
namespace {

// The tables whose rows an engineer tells apart by their equations.
bool holdsDistinctEquations(const RowPlace& place) {
    if (place.kind != PlaceKind::TableRow) return false;
    switch (place.table) {
    case TableId::Leds:
    case TableId::Warnings:
    case TableId::Messages:
    case TableId::Records: return true;
    default: return false;
    }
}

} // namespace

std::vector<Finding> reviewEquations(const ConfigDocument& doc, const std::string& folder) {
    std::vector<Finding> findings;
    const Variant& variant = doc.variant();
    // The first row of each table with a given equation, by the code of its tokens.
    std::unordered_map<std::string, const RowPlace*> firstRows[kAllTables.size()];
    const std::vector<InputField> fields = inputFields(doc);
    for (const InputField& field : fields) {
        if (field.kind != FieldKind::Equation) continue;
        const std::vector<Token> tokens = readTokens(variant, field.text);
        if (tokens.empty()) continue;
        reviewEquation(variant, field.place, tokens, findings);
        if (!holdsDistinctEquations(field.place)) continue;
        auto& first = firstRows[static_cast<std::size_t>(field.place.table)];
        // Keyed by the token encoding, so only equations that match token for token count as the
        // same. The same equation in two different tables is not reported.
        const auto [it, added] = first.emplace(encodeEquation(tokens), &field.place);
        if (!added)
            findings.push_back({field.place, "ecuacion-duplicada", "la misma ecuación que la fila " + it->second->row});
    }
    reviewRemoteLinks(doc, folder, findings);
    return findings;
}

} // namespace dorva
