/*
 * Builds the framed blocks the configuration stream sends, and measures sets of lines for the
 * progress figures. takeNextGroup drops the blank lines in front, has the group scanner collect
 * one group, removes exactly those lines from `pending` and passes them to makeGroupBlock, which
 * joins the body and derives its size line.
 */
#include "core/comm/ConfigurationBlocks.h"

#include <algorithm>
#include <cstdio>

namespace dorva {

std::string GroupBlock::bytes() const { return kSizeHeader + sizeLine + header + "\r\n" + body; }

GroupBlock makeGroupBlock(const Lines& groupLines) {
    GroupBlock block;
    if (groupLines.empty()) return block;
    block.header = groupLines.front();
    Lines rest(groupLines.begin() + 1, groupLines.end());
    if (rest.empty()) rest.emplace_back();
    // The first body line gets the leading space; a group with no key lines still gets one empty
    // line, so the body is never empty and the size below cannot wrap.
    rest.front().insert(0, 1, ' ');
    block.body = joinLinesCrLf(rest);
    char size[32];
    // The size is the body length minus one, padded to four digits but never cut: a 9-byte body
    // gives "0008\r\n", and one of 12346 bytes gives "12345\r\n".
    std::snprintf(size, sizeof size, "%04zu\r\n", block.body.size() - 1);
    block.sizeLine = size;
    return block;
}

std::optional<GroupBlock> takeNextGroup(Lines& pending, const ReadFeedback& feedback, bool& malformed) {
    malformed = false;
    const auto first = std::find_if(pending.begin(), pending.end(), [](const std::string& l) { return !l.empty(); });
    pending.erase(pending.begin(), first);
    if (pending.empty()) return std::nullopt;
    const CollectedGroup group = collectGroup(pending, pending.front(), feedback);
    if (!group.found || !group.ended) {
        malformed = true;
        return std::nullopt;
    }
    // The collected lines start at pending.front(), so their count is exactly how many lines to
    // drop.
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(group.lines.size()));
    return makeGroupBlock(group.lines);
}

std::size_t joinedLength(const Lines& lines) {
    std::size_t length = 0;
    // Each line counts two more bytes for its CR LF.
    for (const auto& line : lines) length += line.size() + 2;
    return length;
}

std::size_t commaTextLength(const Lines& lines) {
    // One comma between each pair of lines; a quoted line adds two quotes plus one for each quote
    // it holds, so `a "b"` counts 5 + 2 + 2 = 9.
    std::size_t length = lines.empty() ? 0 : lines.size() - 1;
    for (const auto& line : lines) {
        length += line.size();
        if (line.find_first_of(" ,\"") != std::string::npos)
            length += 2 + static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    }
    return length;
}

} // namespace dorva
