#pragma once
// The substation report written out: tab-separated lines, one JSON document, a Graphviz graph.
// Every name and value read from the folder is shown safely (control characters and broken UTF-8
// as "?"), so no file can add a field, a line or a graph statement of its own.

#include "core/substation/FolderModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace dorva {

// "unidad" (or "ilegible") per file, "vinculo" per status of each link that is not ok,
// "location-repetida" per repeated location, then "resumen".
std::vector<std::string> folderLines(const FolderReport& report);

// Keys units, links (every one), repeatedLocations, summary.
std::string folderJson(const FolderReport& report);

// Units as boxes labelled with location and file, links as arrows from the origin unit labelled
// output -> input, the broken ones red and dashed; a named file that is missing is a dashed box.
std::string folderDot(const FolderReport& report);

} // namespace dorva
