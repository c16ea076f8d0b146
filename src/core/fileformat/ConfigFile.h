#pragma once
// Configuration files on disk: Windows-1252 bytes, CR LF line ends, written atomically.

#include "core/fileformat/FileAccess.h"
#include "core/text/Lines.h"
#include "core/text/TextLines.h"

#include <optional>
#include <string>

namespace dorva {

// The lines of a regular file of at most `maxBytes`, converted to UTF-8, held compactly (a few
// bytes per line beyond the text); nothing when it cannot be read or is refused, `problem` saying why.
std::optional<TextLines> loadText(const std::string& path, std::size_t maxBytes = kMaxConfigurationBytes,
                                  std::string* problem = nullptr);
// The same as one string per line, for small texts that are edited or compared line by line.
std::optional<Lines> loadTextLines(const std::string& path, std::size_t maxBytes = kMaxConfigurationBytes,
                                   std::string* problem = nullptr);

// Writes the lines with CR LF after each, in Windows-1252, through a temporary file in the same
// folder renamed over the target (saveBytesAtomically), so a failed write leaves the old file whole.
// On failure `error` names the cause.
bool saveTextLines(const std::string& path, const Lines& lines, std::string* error = nullptr);

} // namespace dorva
