/*
 * Checks each remote input row of the document against the linked file it names, and adds a
 * finding when that file cannot be read, when the output named as its origin no longer appears in
 * it, or when that output's kind differs from the row's own kind. Rows with no recognised kind, no
 * origin or no file are skipped. The type names in the messages come from matching each entry of
 * kRemoteTypes against a kind.
 */
#include "core/workbench/RemoteLinkReview.h"

#include "core/editing/RemoteEdits.h"
#include "core/editing/RemoteLinkFiles.h"

#include <algorithm>

namespace dorva {
namespace {

// The type text the remote pages show for a kind.
std::string typeName(RemoteKind kind) {
    // Returns the first type text whose kind matches, or an empty string when none does.
    for (const char* type : kRemoteTypes)
        if (remoteKindOf(type) == kind) return type;
    return {};
}

} // namespace

void reviewRemoteLinks(const ConfigDocument& doc, const std::string& folder, std::vector<Finding>& findings) {
    const Table& inputs = doc.remoteInputTypes;
    const std::string page(pageOf(TableId::RemoteInputTypes).section);
    for (std::size_t g = 0; g < inputs.size(); ++g) {
        const Row& row = inputs.rows[g];
        const auto kind = remoteKindOf(row.field(col::remoteInput::type));
        const std::string& origin = row.field(col::remoteInput::origin);
        const std::string& file = row.field(col::remoteInput::file);
        // A row lacking any of the three can't be compared, so it gets no finding at all.
        if (!kind || origin.empty() || file.empty()) continue;
        const RowPlace place{PlaceKind::TableRow, TableId::RemoteInputTypes, static_cast<int>(g), 0, page, row.key, -1};
        // An unreadable file is reported as unchecked rather than as a mismatch.
        const auto lines = readLinkedFile(folder, file);
        if (!lines) {
            findings.push_back({place, "vinculo-tipo", "vínculo sin comprobar: no se puede leer el archivo " + file});
            continue;
        }
        // The outputs the file offers are read with the current variant's remote groups.
        const auto offers = remoteOutputsOf(*lines, file, doc.variant().remoteGroups);
        const auto offer = std::find_if(offers.begin(), offers.end(),
                                        [&](const RemoteOutputOffer& o) { return o.output == origin; });
        if (offer == offers.end())
            findings.push_back({place, "vinculo-tipo", "la salida " + origin + " ya no tiene tipo en " + file});
        else if (offer->kind != *kind)
            findings.push_back({place, "vinculo-tipo",
                                "la salida " + origin + " de " + file + " es ahora de tipo " + typeName(offer->kind) +
                                    "; la entrada es de tipo " + typeName(*kind)});
    }
}

} // namespace dorva
