#pragma once
// The stale descriptions of one unit of a folder brought up to date in the open document, as
// accepting the link dialog unchanged would bring each: one edit, so one undo step.

#include "core/editing/DocumentEdit.h"
#include "core/substation/FolderModel.h"

#include <cstddef>

namespace dorva {

// Every link of `unit` found with a stale description whose input in `doc` still holds the link
// the folder read (same type, origin, location and file) gets the descriptions the dialog would
// build now; the others are left alone. An empty edit when there is nothing to refresh.
DocumentEdit descriptionRefreshEdit(const ConfigDocument& doc, const FolderReport& report, std::size_t unit);

} // namespace dorva
