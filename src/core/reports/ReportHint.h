#pragma once
// The tooltip of a word selected in a report: what the entry of a pick list or the operator names.

#include "core/document/ConfigDocument.h"
#include "core/logic/PickLists.h"

#include <string>
#include <string_view>

namespace dorva {

// Looked up, trimmed, in the KNT-21, KNP-23, predefined, KNC-25, remote level, command and remote
// analog lists, then among the operators; a whole number is its own hint; anything else has none.
std::string reportHint(const ConfigDocument& doc, const PickLists& lists, std::string_view selection);

} // namespace dorva
