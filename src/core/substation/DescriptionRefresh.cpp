/*
 * Gathers the refreshes of one unit's stale descriptions into a single DocumentEdit. It appends
 * the rows and values of each remoteInputLinkEdit in link order and merges their checks without
 * duplicates, so the checks run once. A link is refreshed only when the document's input still
 * holds exactly what the folder read for it.
 */
#include "core/substation/DescriptionRefresh.h"

#include "core/document/Identifiers.h"
#include "core/editing/RemoteEdits.h"

#include <algorithm>

namespace dorva {
namespace {

// A check is stale when any of its statuses is StaleDescription, whatever else it holds.
bool stale(const LinkCheck& check) {
    return std::find(check.statuses.begin(), check.statuses.end(), LinkStatus::StaleDescription) !=
           check.statuses.end();
}

void append(DocumentEdit& into, const DocumentEdit& edit) {
    // Rows and values are appended in link order, so later edits apply after earlier ones.
    into.rows.insert(into.rows.end(), edit.rows.begin(), edit.rows.end());
    into.values.insert(into.values.end(), edit.values.begin(), edit.values.end());
    // Each link edit ends with the same checks; run once after all of them.
    for (const int check : edit.checks)
        if (std::find(into.checks.begin(), into.checks.end(), check) == into.checks.end()) into.checks.push_back(check);
}

} // namespace

DocumentEdit descriptionRefreshEdit(const ConfigDocument& doc, const FolderReport& report, std::size_t unit) {
    DocumentEdit edit;
    for (const LinkCheck& check : report.links) {
        if (check.unit != unit || !stale(check)) continue;
        // Uses at(), so indices that do not fit the report's units throw std::out_of_range instead
        // of reading past the end.
        const InputLink& read = report.units.at(unit).inputs.at(check.input);
        for (int group = 0; group < doc.variant().remoteGroups; ++group) {
            // Only the group whose input key matches the input the folder read is considered.
            if (remoteInputKey(group) != read.input) continue;
            const Row& row = doc.remoteInputTypes.at(read.input);
            const RemoteLink now{row.field(col::remoteInput::type), row.field(col::remoteInput::origin),
                                 row.field(col::remoteInput::location), row.field(col::remoteInput::file)};
            // If the type, origin, location or file changed since the folder was read, the input
            // is left alone. Otherwise the descriptions built during checkLinks are applied.
            if (now == read.link) append(edit, remoteInputLinkEdit(doc, group, now, check.descriptions));
        }
    }
    return edit;
}

} // namespace dorva
