#pragma once
// Which program opens a configuration file. Both generations use the same extensions and the
// version text sits at the end of the file, so only the text itself tells them apart.

#include "core/text/TextLines.h"

#include <string>

namespace dorva {

// "dorva1" when the text carries a version of the first generation, else "dorva2" (no version
// group, an unknown version).
const char* programOfText(const TextLines& lines);

// The same for the file at `path`; "dorva2" when it cannot be read.
const char* programOfFile(const std::string& path);

} // namespace dorva
