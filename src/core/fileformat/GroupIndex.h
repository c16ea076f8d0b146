#pragma once
// The groups and keys of a configuration text, found in one pass over it, so that reading every
// group takes time in proportion to the text whatever its shape (headers stacked first, one
// enormous group, keys repeated).

#include "core/text/Lines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dorva {

// Where a group lies: from its header line to the empty line that ends it (or the text's end).
struct GroupSpan {
    std::size_t header = 0;
    std::size_t end = 0;  // the ending empty line, or the number of lines
    bool found = false;
    bool ended = false;

    // The key lines, without the header and the ending empty line.
    std::size_t keyLineCount() const { return found ? end - header - 1 : 0; }
    // The lines collectGroup copies: header, key lines and the ending empty line.
    std::size_t lineCount() const { return found ? end - header + (ended ? 1 : 0) : 0; }
};

class GroupIndex {
public:
    // `lines` must outlive the index.
    explicit GroupIndex(const Lines& lines);

    // The first header line equal to `header` (case ignored) and its group, as collectGroup finds it.
    GroupSpan find(std::string_view header) const;
    // The value of `key` in the group, as valueOfKey finds it among the group's lines.
    std::string value(const GroupSpan& group, std::string_view key) const;

private:
    struct KeyLine {
        std::size_t hash;   // of the folded key
        std::uint32_t line;
        bool operator<(const KeyLine& o) const { return hash != o.hash ? hash < o.hash : line < o.line; }
    };
    // The key lines of the block of non-empty lines [begin, end), ordered by key then line; built
    // the first time a group in that block is asked for, so each block is indexed once.
    const std::vector<KeyLine>& keysOfBlock(std::size_t begin, std::size_t end) const;

    const Lines& lines_;
    std::unordered_map<std::string, std::size_t> headers_; // folded header text -> first line
    std::vector<std::uint32_t> emptyLines_;
    mutable std::unordered_map<std::size_t, std::vector<KeyLine>> blocks_; // by the block's first line
};

} // namespace dorva
