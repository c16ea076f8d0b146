#pragma once
// The one codec between the program's UTF-8 text and the Windows-1252 bytes of files and the line.

#include <string>
#include <string_view>

namespace dorva {

// Every byte maps to a character; the five bytes Windows-1252 leaves undefined map to the C1
// control of the same number so that any file survives a read and a write unchanged.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string utf8ToCp1252(std::string_view text);

} // namespace dorva
