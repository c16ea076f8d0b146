#pragma once
// Record tables built from record lines as a file holds them, and one column of a table read back.

#include "core/records/RecordTable.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace dorva {

inline RecordTable tableOf(std::initializer_list<std::string_view> lines) {
    RecordTable table;
    for (const auto line : lines)
        table.append(line);
    return table;
}

inline std::vector<std::string> columnOf(const RecordTable& table, RecordField field) {
    std::vector<std::string> texts;
    for (std::size_t place = 0; place < table.size(); ++place)
        texts.emplace_back(table.field(place, field));
    return texts;
}

} // namespace dorva
