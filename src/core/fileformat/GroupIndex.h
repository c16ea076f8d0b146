#pragma once
// The groups and keys of a configuration text, found in one pass over it, so that reading every
// group takes time in proportion to the text whatever its shape (headers stacked first, one
// enormous group, keys repeated), and memory in proportion to the key lines of the groups asked for.

#include "core/text/TextLines.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dorva {

// Where a group lies: from its header line to the empty line that ends it (or the text's end).
struct GroupSpan {
    std::size_t header = 0;
    std::size_t end = 0;   // the ending empty line, or the number of lines
    std::size_t block = 0; // the first line of the run of non-empty lines the header lies in
    bool found = false;
    bool ended = false;

    // The key lines, without the header and the ending empty line.
    std::size_t keyLineCount() const { return found ? end - header - 1 : 0; }
    // The lines collectGroup copies: header, key lines and the ending empty line.
    std::size_t lineCount() const { return found ? end - header + (ended ? 1 : 0) : 0; }
};

class GroupIndex {
public:
    // Indexes the groups of the given headers only: any other bracketed line is a line like any
    // other, so a text of millions of made-up headers costs nothing more. `lines` and `headers`
    // must outlive the index.
    GroupIndex(const TextLines& lines, std::span<const char* const> headers);
    GroupIndex(TextLines&&, std::span<const char* const>) = delete; // would outlive its lines

    // The first header line equal to `header` (case ignored) and its group, as collectGroup finds
    // it; not found for a header the index was not given.
    GroupSpan find(std::string_view header) const;
    // The value of `key` in the group, as valueOfKey finds it among the group's lines.
    std::string value(const GroupSpan& group, std::string_view key) const;
    // The line (index into the text) that value() takes the value from; nothing when no line has the key.
    std::optional<std::size_t> keyLine(const GroupSpan& group, std::string_view key) const;

private:
    struct KeyLine {
        std::uint32_t hash; // of the folded key
        std::uint32_t line;
        bool operator<(const KeyLine& o) const { return hash != o.hash ? hash < o.hash : line < o.line; }
    };
    struct Header {
        std::string_view text;
        GroupSpan span;
    };
    // The key lines of the block of non-empty lines [begin, end), ordered by key then line; built
    // the first time a group in that block is asked for, so each block is indexed once.
    const std::vector<KeyLine>& keysOfBlock(std::size_t begin, std::size_t end) const;

    const TextLines& lines_;
    std::vector<Header> headers_;
    std::unordered_map<std::string, std::size_t> byFoldedText_; // of the headers, into headers_
    std::vector<bool> headerSizes_;                              // [n]: some header is n bytes long
    mutable std::unordered_map<std::size_t, std::vector<KeyLine>> blocks_; // by the block's first line
};

} // namespace dorva
