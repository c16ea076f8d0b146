/*
 * Stores each line without underscores, ended by '\n', in one text, with the line's start offset
 * in starts_. line() finds a record by scanning from its start to the next '\n'. reorder permutes
 * only the starts and leaves the text in place, so each later place refers to the new order.
 */
#include "core/records/RecordTable.h"

#include "core/text/Utf8.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace dorva {

void RecordTable::reserve(std::size_t records, std::size_t bytes) {
    starts_.reserve(records);
    // One extra byte per record for its '\n'.
    text_.reserve(bytes + records);
}

void RecordTable::append(std::string_view line) {
    // Keeps every start within 32 bits. The line's length here includes underscores, which only
    // shrink the stored text.
    if (text_.size() + line.size() + 1 >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("records too large for RecordTable");
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    appendWithoutUnderscores(text_, line);
    text_ += '\n';
}

std::string_view RecordTable::line(std::size_t place) const {
    const char* begin = text_.data() + starts_[place];
    // Always finds a '\n', since append ends each line with one.
    const auto* end = static_cast<const char*>(std::memchr(begin, '\n', text_.size() - starts_[place]));
    return {begin, static_cast<std::size_t>(end - begin)};
}

std::string_view RecordTable::longestField(RecordField which) const {
    std::string_view longest;
    std::size_t most = 0;
    for (std::size_t place = 0; place < size(); ++place) {
        const std::string_view text = field(place, which);
        // A text has no more characters than bytes, so one no longer in bytes than the current
        // best cannot beat it. The strict > keeps the first of equal length.
        if (text.size() <= most) continue; // no more characters than bytes
        if (const std::size_t count = characterCount(text); count > most) {
            most = count;
            longest = text;
        }
    }
    return longest;
}

void RecordTable::reorder(std::span<const std::uint32_t> oldPlaces) {
    std::vector<std::uint32_t> starts;
    starts.reserve(starts_.size());
    // Only offsets move; oldPlaces must give every current place once, or records are lost or
    // repeated.
    for (const std::uint32_t place : oldPlaces)
        starts.push_back(starts_[place]);
    starts_ = std::move(starts);
}

} // namespace dorva
