#pragma once
// One event record of the unit's log, as a line of the records file gives it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dorva {

enum class RecordField : std::size_t { Nro, Fecha, Hora, Descripcion, Tipo, Ir, Is, It, Tr, Ts, Tt, Tc, CR };
inline constexpr std::size_t kRecordFieldCount = 13;

using RecordFields = std::array<std::string_view, kRecordFieldCount>;

// A record line whose underscores are already dropped, cut at commas into at most 13 fields. The
// last field runs to the end of the line, so a line ending with a comma keeps that comma in it, and
// a line without a comma is a single field; missing fields are empty.
RecordFields recordFields(std::string_view line);

// The line without its underscores, added to `out`: a record line loses them all before it is cut.
void appendWithoutUnderscores(std::string& out, std::string_view line);

// One record on its own, its fields kept one after another in a single text with their end offsets.
class RecordRow {
public:
    RecordRow() = default;
    // The given fields in order; the missing ones are empty.
    RecordRow(std::initializer_list<std::string_view> fields);
    explicit RecordRow(const RecordFields& fields);

    // As in the file; missing fields are empty.
    std::string_view field(RecordField f) const;
    std::string operator[](RecordField f) const { return std::string(field(f)); }
    bool operator==(const RecordRow&) const = default;

private:
    void append(std::string_view field, std::size_t index);

    std::string text_;
    std::array<std::uint32_t, kRecordFieldCount> ends_{};
};

// A line as the file holds it: every underscore dropped, then cut as recordFields does.
RecordRow splitRecordLine(std::string_view line);

// The text shown and printed: the currents Ir, Is and It with their first '.' replaced by the
// decimal separator, every other field as read.
std::string shownField(const RecordRow& row, RecordField field, char decimalSeparator);

} // namespace dorva
