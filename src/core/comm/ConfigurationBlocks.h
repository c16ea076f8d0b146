#pragma once
// The configuration stream's layout: each group of the device subset goes to the unit as
// "[Tamanio]", a size line, the header line and the body, every line ended by CR LF.

#include "core/fileformat/GroupScanner.h"

#include <optional>
#include <string>

namespace dorva {

struct GroupBlock {
    std::string header;   // "[Opciones Bobina]"
    std::string sizeLine; // body length - 1, at least four digits, then CR LF
    std::string body;     // a space, the key lines each with CR LF, and one more CR LF

    // Everything the block puts on the line, in order.
    std::string bytes() const;
};

inline constexpr const char* kSizeHeader = "[Tamanio]\r\n";

// The block of a group given as its collected lines (header, key lines, closing empty line).
GroupBlock makeGroupBlock(const Lines& groupLines);

// Takes the first group off the front of `pending`. Blank lines before a header are skipped.
// Nothing when `pending` holds no further group; a group without its closing empty line gives
// the group scanner's message to `feedback` and nothing.
std::optional<GroupBlock> takeNextGroup(Lines& pending, const ReadFeedback& feedback, bool& malformed);

// The length of the lines joined with CR LF after each.
std::size_t joinedLength(const Lines& lines);
// The length of the lines as one comma-delimited text, a line quoted ("" for a quote) when it holds
// a space, a comma or a double quote: the estimate the stream shows as what remains.
std::size_t commaTextLength(const Lines& lines);

} // namespace dorva
