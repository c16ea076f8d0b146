#include "core/fileformat/GroupIndex.h"

#include <algorithm>

namespace dorva {
namespace {
std::size_t keyHash(std::string_view key) { return std::hash<std::string>{}(foldCase(key)); }
} // namespace

GroupIndex::GroupIndex(const Lines& lines) : lines_(lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) emptyLines_.push_back(static_cast<std::uint32_t>(i));
        // Every header is bracketed; only such lines can equal one.
        else if (lines[i].front() == '[') headers_.try_emplace(foldCase(lines[i]), i);
    }
}

GroupSpan GroupIndex::find(std::string_view header) const {
    GroupSpan span;
    const auto it = headers_.find(foldCase(header));
    if (it == headers_.end()) return span;
    span.found = true;
    span.header = it->second;
    const auto next = std::upper_bound(emptyLines_.begin(), emptyLines_.end(), span.header);
    span.ended = next != emptyLines_.end();
    span.end = span.ended ? *next : lines_.size();
    return span;
}

const std::vector<GroupIndex::KeyLine>& GroupIndex::keysOfBlock(std::size_t begin, std::size_t end) const {
    const auto [it, added] = blocks_.try_emplace(begin);
    if (!added) return it->second;
    std::vector<KeyLine>& keys = it->second;
    for (std::size_t i = begin; i < end; ++i) {
        const auto eq = lines_[i].find('=');
        if (eq != std::string::npos)
            keys.push_back(KeyLine{keyHash(std::string_view(lines_[i]).substr(0, eq)), static_cast<std::uint32_t>(i)});
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string GroupIndex::value(const GroupSpan& group, std::string_view key) const {
    if (!group.found) return {};
    // The block of non-empty lines the group lies in starts after the empty line before its header.
    const auto before = std::lower_bound(emptyLines_.begin(), emptyLines_.end(), group.header);
    const std::size_t blockBegin = before == emptyLines_.begin() ? 0 : *std::prev(before) + 1;
    const auto& keys = keysOfBlock(blockBegin, group.end);
    const std::size_t hash = keyHash(key);
    // The lines with this key's hash from the group's header on, in line order; the first whose key
    // really is `key` (hashes may collide) gives the value.
    for (auto k = std::lower_bound(keys.begin(), keys.end(), KeyLine{hash, static_cast<std::uint32_t>(group.header)});
         k != keys.end() && k->hash == hash && k->line < group.end; ++k) {
        const std::string_view line = lines_[k->line];
        const auto eq = line.find('=');
        if (equalsIgnoreCase(line.substr(0, eq), key)) return std::string(line.substr(eq + 1));
    }
    return {};
}

} // namespace dorva
