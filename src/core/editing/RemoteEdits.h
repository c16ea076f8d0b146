#pragma once
// The edits of the remote pages that write more than one row: a remote output's type, which drops
// the associations of its old type, and a remote input's type and link, which drops the
// descriptions of its old type and may bring new ones from the linked unit's file.

#include "core/editing/DocumentEdit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

// The store kind of a type text, or nothing for an untyped variable.
std::optional<RemoteKind> remoteKindOf(std::string_view type);

// Column 0 := `type`; when it differs from the current type every association of the old type is
// reset (the empty code, state "2"); then the remote output check.
DocumentEdit remoteOutputTypeEdit(const ConfigDocument& doc, int group, const std::string& type);

struct RemoteLink {
    std::string type, origin, location, file;
    bool operator==(const RemoteLink&) const = default;
};

// The old type's descriptions of the input reset, columns 0 .. 3 := the link, then the new type's
// descriptions := `descriptions` (state "0", one per variable from the first) when there are any;
// then every table is checked.
DocumentEdit remoteInputLinkEdit(const ConfigDocument& doc, int group, const RemoteLink& link,
                                 const std::vector<std::string>& descriptions);

} // namespace dorva
