#include "core/records/RecordRow.h"

#include "core/text/Lines.h"

namespace dorva {

RecordRow splitRecordLine(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    for (const char c : line)
        if (c != '_') text += c;

    RecordRow row;
    std::size_t start = 0;
    for (std::size_t f = 0; f < kRecordFieldCount; ++f) {
        const bool last = f + 1 == kRecordFieldCount;
        const std::size_t comma = last ? std::string::npos : text.find(',', start);
        if (comma == std::string::npos) {
            row.fields[f] = text.substr(start);
            break;
        }
        row.fields[f] = text.substr(start, comma - start);
        start = comma + 1;
    }
    return row;
}

std::string shownField(const RecordRow& row, RecordField field, char decimalSeparator) {
    const bool current = field == RecordField::Ir || field == RecordField::Is || field == RecordField::It;
    return current ? replaceFirst(row[field], '.', decimalSeparator) : row[field];
}

} // namespace dorva
