#pragma once

#include "core/document/ConfigDocument.h"
#include "core/fileformat/ValueShape.h"
#include "core/text/Lines.h"

#include <optional>
#include <vector>

namespace dorva {

// The shape of each line's value, line by line; none for a header or a group's ending empty line.
using LineShapes = std::vector<std::optional<ValueShape>>;

// The configuration text of the document, one entry per line (UTF-8, no line ends). With
// `deviceSubset` only the groups the unit receives, up to "[Recursos]". With `shapes`, what each
// value may hold is told alongside.
Lines writeConfiguration(const ConfigDocument& doc, bool deviceSubset, LineShapes* shapes = nullptr);

} // namespace dorva
