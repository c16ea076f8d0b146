#pragma once
// Configuration files on disk: Windows-1252 bytes, CR LF line ends, written atomically.

#include "core/text/Lines.h"

#include <optional>
#include <string>

namespace dorva {

// The lines of a file, converted to UTF-8; nothing when it cannot be read.
std::optional<Lines> loadTextLines(const std::string& path);

// Writes the lines with CR LF after each, in Windows-1252, through a temporary file in the same
// folder renamed over the target, so a failed write leaves the old file whole. On failure `error`
// names the cause.
bool saveTextLines(const std::string& path, const Lines& lines, std::string* error = nullptr);

// The same for bytes already in their final form.
bool saveBytesAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

} // namespace dorva
