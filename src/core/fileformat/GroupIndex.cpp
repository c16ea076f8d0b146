#include "core/fileformat/GroupIndex.h"

#include <algorithm>

namespace dorva {
namespace {
// FNV-1a of the folded key: equal keys (case ignored) hash alike; collisions are told apart by
// comparing the keys themselves.
std::uint32_t keyHash(std::string_view key) {
    std::uint32_t hash = 2166136261u;
    auto add = [&hash](char c) { hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u; };
    // Keys are nearly always ASCII, folded here without building a folded copy.
    const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        for (const char c : foldCase(key)) add(c);
        return hash;
    }
    for (const char c : key) add(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c);
    return hash;
}
} // namespace

GroupIndex::GroupIndex(const TextLines& lines, std::span<const char* const> headers) : lines_(lines) {
    headers_.reserve(headers.size());
    for (const char* h : headers) {
        headers_.push_back(Header{h, {}});
        byFoldedText_.try_emplace(foldCase(h), headers_.size() - 1);
        // Case folding keeps every letter's length, so only lines of a header's length can match.
        const std::size_t size = headers_.back().text.size();
        if (headerSizes_.size() <= size) headerSizes_.resize(size + 1);
        headerSizes_[size] = true;
    }
    // Headers waiting for the empty line that ends their group.
    std::vector<Header*> open;
    std::size_t block = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            for (Header* h : open) {
                h->span.end = i;
                h->span.ended = true;
            }
            open.clear();
            block = i + 1;
            continue;
        }
        if (line.front() != '[' || line.size() >= headerSizes_.size() || !headerSizes_[line.size()]) continue;
        const auto it = byFoldedText_.find(foldCase(line));
        if (it == byFoldedText_.end()) continue;
        Header& h = headers_[it->second];
        if (h.span.found) continue;
        h.span.found = true;
        h.span.header = i;
        h.span.block = block;
        open.push_back(&h);
    }
    for (Header* h : open) h->span.end = lines.size();
}

GroupSpan GroupIndex::find(std::string_view header) const {
    const auto it = byFoldedText_.find(foldCase(header));
    return it == byFoldedText_.end() ? GroupSpan{} : headers_[it->second].span;
}

const std::vector<GroupIndex::KeyLine>& GroupIndex::keysOfBlock(std::size_t begin, std::size_t end) const {
    const auto [it, added] = blocks_.try_emplace(begin);
    if (!added) return it->second;
    std::vector<KeyLine>& keys = it->second;
    // Counted first: a block of millions of key lines is allocated once, at its size.
    std::size_t count = 0;
    for (std::size_t i = begin; i < end; ++i) count += lines_[i].find('=') != std::string_view::npos;
    keys.reserve(count);
    for (std::size_t i = begin; i < end; ++i) {
        const std::string_view line = lines_[i];
        const auto eq = line.find('=');
        if (eq != std::string_view::npos) keys.push_back(KeyLine{keyHash(line.substr(0, eq)), static_cast<std::uint32_t>(i)});
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<std::size_t> GroupIndex::keyLine(const GroupSpan& group, std::string_view key) const {
    if (!group.found) return std::nullopt;
    const auto& keys = keysOfBlock(group.block, group.end);
    const std::uint32_t hash = keyHash(key);
    // The lines with this key's hash from the group's header on, in line order; the first whose key
    // really is `key` (hashes may collide) is the one.
    for (auto k = std::lower_bound(keys.begin(), keys.end(), KeyLine{hash, static_cast<std::uint32_t>(group.header)});
         k != keys.end() && k->hash == hash && k->line < group.end; ++k) {
        const std::string_view line = lines_[k->line];
        if (equalsIgnoreCase(line.substr(0, line.find('=')), key)) return k->line;
    }
    return std::nullopt;
}

std::string GroupIndex::value(const GroupSpan& group, std::string_view key) const {
    const auto line = keyLine(group, key);
    if (!line) return {};
    const std::string_view text = lines_[*line];
    return std::string(text.substr(text.find('=') + 1));
}

} // namespace dorva
