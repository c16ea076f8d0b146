#pragma once
// Walking UTF-8 text one character at a time.

#include <optional>
#include <string_view>

namespace dorva {

// The code point that starts at `pos`, with `pos` moved past it; a malformed or cut sequence gives
// nothing and moves `pos` one byte on.
std::optional<char32_t> readCodePoint(std::string_view text, std::size_t& pos);

} // namespace dorva
