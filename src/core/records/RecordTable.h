#pragma once
// The records of a file in list order, held compactly: a unit's log may hold millions of records,
// so their lines (underscores dropped) lie one after another in one text, each ended by '\n', with a
// 32-bit start per record. A field is cut from its line when it is asked for.

#include "core/records/RecordRow.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

class RecordTable {
public:
    // Room for `records` lines of `bytes` bytes in all, so appending them allocates once.
    void reserve(std::size_t records, std::size_t bytes);
    // A record line as the file holds it; a line holds no line end. A table of 4 GiB or more is
    // refused (std::length_error): the file's size limit keeps it far below.
    void append(std::string_view line);

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    // The record at a place of the list, without its underscores.
    std::string_view line(std::size_t place) const;
    std::string_view field(std::size_t place, RecordField field) const {
        return recordFields(line(place))[static_cast<std::size_t>(field)];
    }
    RecordRow row(std::size_t place) const { return RecordRow(recordFields(line(place))); }

    // The field of the most characters over every record (the first such), for sizing its column
    // without measuring every value.
    std::string_view longestField(RecordField field) const;

    // The record at oldPlaces[i] moves to place i; oldPlaces holds every place once.
    void reorder(std::span<const std::uint32_t> oldPlaces);

private:
    std::string text_;
    std::vector<std::uint32_t> starts_;
};

} // namespace dorva
