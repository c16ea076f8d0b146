#pragma once

#include "core/document/ConfigDocument.h"
#include "core/text/Lines.h"

namespace dorva {

// The configuration text of the document, one entry per line (UTF-8, no line ends). With
// `deviceSubset` only the groups the unit receives, up to "[Recursos]".
Lines writeConfiguration(const ConfigDocument& doc, bool deviceSubset);

} // namespace dorva
