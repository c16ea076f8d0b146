#pragma once
// Walking the lines of a text without storing them, so a text of millions of lines is read in place.

#include <string_view>

namespace dorva {

// Calls `take(line)` for every line of `text`, split at CR LF, lone CR and lone LF as splitLines
// does, as views into the text; a final line end adds no empty line.
template <class TakeLine>
void forEachLine(std::string_view text, TakeLine&& take) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        take(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) take(text.substr(start));
}

} // namespace dorva
