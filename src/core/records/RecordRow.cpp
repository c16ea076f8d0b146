#include "core/records/RecordRow.h"

#include "core/text/Lines.h"

namespace dorva {

RecordRow::RecordRow(std::initializer_list<std::string_view> fields) {
    std::size_t index = 0;
    for (const auto field : fields)
        if (index < kRecordFieldCount) append(field, index++);
    for (; index < kRecordFieldCount; ++index) append({}, index);
}

void RecordRow::append(std::string_view field, std::size_t index) {
    text_ += field;
    ends_[index] = static_cast<std::uint32_t>(text_.size());
}

std::string_view RecordRow::field(RecordField f) const {
    const auto index = static_cast<std::size_t>(f);
    const std::uint32_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_).substr(begin, ends_[index] - begin);
}

RecordRow splitRecordLine(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    for (const char c : line)
        if (c != '_') text += c;
    const std::string_view rest(text);

    RecordRow row;
    row.text_.reserve(text.size());
    std::size_t start = 0;
    std::size_t f = 0;
    for (; f + 1 < kRecordFieldCount; ++f) {
        const std::size_t comma = rest.find(',', start);
        if (comma == std::string_view::npos) break;
        row.append(rest.substr(start, comma - start), f);
        start = comma + 1;
    }
    row.append(rest.substr(start), f);
    for (++f; f < kRecordFieldCount; ++f) row.append({}, f);
    return row;
}

std::string shownField(const RecordRow& row, RecordField field, char decimalSeparator) {
    const bool current = field == RecordField::Ir || field == RecordField::Is || field == RecordField::It;
    return current ? replaceFirst(row.field(field), '.', decimalSeparator) : row[field];
}

} // namespace dorva
