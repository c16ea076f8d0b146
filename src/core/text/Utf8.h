#pragma once
// Walking UTF-8 text one character at a time.

#include <optional>
#include <string>
#include <string_view>

namespace dorva {

// The code point that starts at `pos`, with `pos` moved past it; a malformed or cut sequence gives
// nothing and moves `pos` one byte on.
std::optional<char32_t> readCodePoint(std::string_view text, std::size_t& pos);

// The characters of a UTF-8 text: its bytes that start one.
std::size_t characterCount(std::string_view text);

// Appends the UTF-8 bytes of a code point.
void appendUtf8(std::string& out, char32_t cp);

// `text` with every control character and every byte that is no UTF-8 replaced by "?": how a text
// read from a file or typed by someone else is shown where it could break a line, a field or a
// terminal.
std::string shownText(std::string_view text);

} // namespace dorva
