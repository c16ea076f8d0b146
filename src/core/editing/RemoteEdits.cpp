/*
 * Builds the multi-value edits for a remote output's type and a remote input's link. remoteKindOf
 * turns the first letter of a type text into a store kind, and the edits then reset or fill the
 * entries of that kind for one group. They do this through ValueRefs of the form (id, kind, group,
 * variable), which setValueText resolves.
 */
#include "core/editing/RemoteEdits.h"

#include "core/document/Identifiers.h"

#include <algorithm>

namespace dorva {

// Only the first character counts, and the match is case-sensitive: a type starting with 'N' is
// Level, while 'n' or an empty text gives nothing.
std::optional<RemoteKind> remoteKindOf(std::string_view type) {
    if (type.empty()) return std::nullopt;
    switch (type.front()) {
    case 'N': return RemoteKind::Level;
    case 'M': return RemoteKind::Command;
    case 'A': return RemoteKind::Analog;
    default: return std::nullopt;
    }
}

DocumentEdit remoteOutputTypeEdit(const ConfigDocument& doc, int group, const std::string& type) {
    const std::string key = remoteOutputKey(group);
    const std::string old = doc.remoteOutputTypes.at(key).field(col::remoteOutput::type);
    DocumentEdit edit = rowEdit(doc.variant(), TableId::RemoteOutputTypes, key, {{col::remoteOutput::type, type}});
    // With the same type, only the row write remains and the existing associations are kept.
    if (old == type) return edit;
    if (const auto kind = remoteKindOf(old)) {
        // Analog associations reset to the empty input code and the others to the empty equation
        // code, all with state "2". An untyped old type resets nothing.
        const std::string empty(*kind == RemoteKind::Analog ? kEmptyInputCode : kEmptyEquationCode);
        const int index = static_cast<int>(*kind);
        for (int v = 0; v < doc.remoteVariables(*kind); ++v) {
            edit.values.push_back({{ValueId::RemoteOutputAssociation, index, group, v}, empty});
            edit.values.push_back({{ValueId::RemoteOutputAssociationState, index, group, v}, "2"});
        }
    }
    return edit;
}

DocumentEdit remoteInputLinkEdit(const ConfigDocument& doc, int group, const RemoteLink& link,
                                 const std::vector<std::string>& descriptions) {
    const std::string key = remoteInputKey(group);
    const std::string old = doc.remoteInputTypes.at(key).field(col::remoteInput::type);
    DocumentEdit edit;
    edit.rows.push_back({TableId::RemoteInputTypes,
                         key,
                         {{col::remoteInput::type, link.type},
                          {col::remoteInput::origin, link.origin},
                          {col::remoteInput::location, link.location},
                          {col::remoteInput::file, link.file}}});
    // Unlike the output edit, the old kind's descriptions are reset even when the type is
    // unchanged. Those resets come before the new descriptions in `values`.
    if (const auto kind = remoteKindOf(old)) {
        const int index = static_cast<int>(*kind);
        for (int v = 0; v < doc.remoteVariables(*kind); ++v) {
            edit.values.push_back({{ValueId::RemoteInputAlias, index, group, v}, ""});
            edit.values.push_back({{ValueId::RemoteInputAliasState, index, group, v}, "2"});
        }
    }
    if (const auto kind = remoteKindOf(link.type)) {
        const int index = static_cast<int>(*kind);
        // Extra descriptions are dropped. Variables beyond the given descriptions keep whatever
        // the reset step left, or their old values if the kinds differ.
        const int count = std::min<int>(doc.remoteVariables(*kind), static_cast<int>(descriptions.size()));
        for (int v = 0; v < count; ++v) {
            edit.values.push_back({{ValueId::RemoteInputAlias, index, group, v}, descriptions[v]});
            edit.values.push_back({{ValueId::RemoteInputAliasState, index, group, v}, "0"});
        }
    }
    // Adds the check code for all tables rather than a single table.
    edit.checks.push_back(doc.variant().tableCodes.all);
    return edit;
}

} // namespace dorva
