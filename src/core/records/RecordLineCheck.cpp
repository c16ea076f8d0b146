/*
 * Gives the first fault of a record line as a Spanish phrase, or nothing for a line that passes.
 * The checks run in a fixed order, and the first one that fails decides: field count, number,
 * date, time, integer fields, currents and CR. The field names in the messages come from the
 * header line.
 */
#include "core/records/RecordLineCheck.h"

#include "core/logic/fields/DecimalText.h"
#include "core/records/RecordDateTime.h"
#include "core/records/RecordRow.h"
#include "core/records/RecordsFile.h"
#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {
namespace {

std::string_view fieldOf(const RecordFields& fields, RecordField field) {
    return fields[static_cast<std::size_t>(field)];
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The field's name in the column header line.
std::string notANumber(RecordField field) {
    // The header is split like a data line once its last character is cut.
    const RecordFields names = recordFields(kRecordsHeaderLine.substr(0, kRecordsHeaderLine.size() - 1));
    return "no tiene un número en el campo " + std::string(fieldOf(names, field));
}

} // namespace

std::optional<std::string> recordLineFault(std::string_view line) {
    // Twelve commas part the 13 fields; one more may close the line.
    const std::string_view fieldsText = !line.empty() && line.back() == ',' ? line.substr(0, line.size() - 1) : line;
    const auto commas = static_cast<std::size_t>(std::count(fieldsText.begin(), fieldsText.end(), ','));
    if (commas + 1 != kRecordFieldCount)
        return "tiene " + std::to_string(commas + 1) + " campos en lugar de " + std::to_string(kRecordFieldCount);
    const RecordFields fields = recordFields(fieldsText);

    if (!parseInteger(trimBlanks(fieldOf(fields, RecordField::Nro)))) return notANumber(RecordField::Nro);
    const std::string_view fecha = fieldOf(fields, RecordField::Fecha);
    // Beyond recordDate, the date must be exactly ten characters with the same separator twice, so
    // 05/03-2021 is refused.
    if (fecha.size() != 10 || fecha[2] != fecha[5] || !recordDate(fecha)) return "no tiene una fecha válida";
    if (!recordTimeOfDay(fieldOf(fields, RecordField::Hora))) return "no tiene una hora válida";
    for (const auto field : {RecordField::Tipo, RecordField::Tr, RecordField::Ts, RecordField::Tt, RecordField::Tc})
        if (!parseInteger(trimBlanks(fieldOf(fields, field)))) return notANumber(field);
    for (const auto field : {RecordField::Ir, RecordField::Is, RecordField::It})
        if (!parseDecimal(trimBlanks(fieldOf(fields, field)), '.')) return notANumber(field);
    const std::string_view check = fieldOf(fields, RecordField::CR);
    // CR is not trimmed, so a blank in it refuses the line; any number of hex digits is taken.
    if (check.empty() || !std::all_of(check.begin(), check.end(), isHexDigit))
        return "no tiene un número hexadecimal en el campo CR";
    return std::nullopt;
}

} // namespace dorva
