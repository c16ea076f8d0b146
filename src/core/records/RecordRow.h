#pragma once
// One event record of the unit's log, as a line of the records file gives it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dorva {

enum class RecordField : std::size_t { Nro, Fecha, Hora, Descripcion, Tipo, Ir, Is, It, Tr, Ts, Tt, Tc, CR };
inline constexpr std::size_t kRecordFieldCount = 13;

struct RecordRow {
    std::array<std::string, kRecordFieldCount> fields;   // as in the file; missing fields are empty

    const std::string& operator[](RecordField f) const { return fields[static_cast<std::size_t>(f)]; }
    std::string& operator[](RecordField f) { return fields[static_cast<std::size_t>(f)]; }
    bool operator==(const RecordRow&) const = default;
};

// Every underscore is dropped, then the line is cut at commas into at most 13 fields. The last
// field runs to the end of the line, so a line ending with a comma keeps that comma in it, and a
// line without a comma is a single field.
RecordRow splitRecordLine(std::string_view line);

// The text shown and printed: the currents Ir, Is and It with their first '.' replaced by the
// decimal separator, every other field as read.
std::string shownField(const RecordRow& row, RecordField field, char decimalSeparator);

} // namespace dorva
