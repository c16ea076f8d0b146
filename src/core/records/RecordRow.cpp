/*
 * Cuts a record line at commas into 13 views and keeps a row as one owned text plus cumulative end
 * offsets. splitRecordLine drops underscores into a temporary text, cuts it, and lets the
 * RecordRow copy the fields, so the row outlives both the line and that text. shownField formats
 * the three currents.
 */
#include "core/records/RecordRow.h"

#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {
namespace {

RecordFields firstFields(std::initializer_list<std::string_view> given) {
    RecordFields fields;
    // Fields past the thirteenth are ignored; fields not given stay empty.
    std::copy_n(given.begin(), std::min(given.size(), kRecordFieldCount), fields.begin());
    return fields;
}

} // namespace

RecordFields recordFields(std::string_view line) {
    RecordFields fields;
    std::size_t start = 0;
    std::size_t f = 0;
    // Stops at index 12, so the thirteenth field takes the rest of the line, commas included.
    // "a,b" gives "a" and "b" and eleven empty fields.
    for (; f + 1 < kRecordFieldCount; ++f) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) break;
        fields[f] = line.substr(start, comma - start);
        start = comma + 1;
    }
    fields[f] = line.substr(start);
    return fields;
}

void appendWithoutUnderscores(std::string& out, std::string_view line) {
    for (std::size_t start = 0; start < line.size();) {
        // When no underscore remains, the piece runs to the end, and start becomes size + 1, which
        // ends the loop.
        const std::size_t underscore = std::min(line.find('_', start), line.size());
        out.append(line.substr(start, underscore - start));
        start = underscore + 1;
    }
}

RecordRow::RecordRow(std::initializer_list<std::string_view> fields) : RecordRow(firstFields(fields)) {}

RecordRow::RecordRow(const RecordFields& fields) {
    for (std::size_t index = 0; index < kRecordFieldCount; ++index) append(fields[index], index);
}

void RecordRow::append(std::string_view field, std::size_t index) {
    text_ += field;
    // ends_ holds running totals; field i is [ends_[i−1], ends_[i]).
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
    appendWithoutUnderscores(text, line);
    // The fields view the local `text`; the constructor copies them before `text` is gone.
    return RecordRow(recordFields(text));
}

std::string shownField(const RecordRow& row, RecordField field, char decimalSeparator) {
    const bool current = field == RecordField::Ir || field == RecordField::Is || field == RecordField::It;
    // Only the first '.' changes.
    return current ? replaceFirst(row.field(field), '.', decimalSeparator) : row[field];
}

} // namespace dorva
