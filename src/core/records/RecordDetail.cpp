/*
 * Builds the lines of a record's detail view from its row fields. A header carries the number, the
 * spelt-out date and the time, then a block chosen by the record's kind follows. Times of 255 show
 * as ---, and the opening block falls back to a fixed error text when any phase current is
 * unreadable or negative.
 */
#include "core/records/RecordDetail.h"

#include "core/logic/fields/DecimalText.h"
#include "core/records/RecordDateTime.h"

#include <chrono>

namespace dorva {
namespace {

// A phase time of 255 means the unit has no time for that phase.
constexpr int kNotAvailable = 255;

// A blank-padded 255 counts too, since the text is trimmed first.
bool notAvailable(std::string_view time) { return parseInteger(trimBlanks(time)) == kNotAvailable; }

std::string timeLine(std::string_view label, std::string_view value) {
    // The stored value is shown as it is, for example "Fase R   :12ms", or "Fase R   :---ms" for
    // 255.
    return std::string(label) + ":" + (notAvailable(value) ? std::string("---") : std::string(value)) + "ms";
}

void addTimes(Lines& lines, const RecordRow& row) {
    lines.push_back(timeLine("Fase R   ", row[RecordField::Tr]));
    lines.push_back(timeLine("Fase S   ", row[RecordField::Ts]));
    lines.push_back(timeLine("Fase T   ", row[RecordField::Tt]));
    lines.push_back(timeLine("Contacto ", row[RecordField::Tc]));
}

bool currentsMeasured(const RecordRow& row) {
    for (const auto field : {RecordField::Ir, RecordField::Is, RecordField::It}) {
        const auto value = parseDecimal(row[field], '.');
        // A negative or unreadable current means the current was not measured.
        if (!value || *value < 0) return false;
    }
    return true;
}

void addOpening(Lines& lines, const RecordRow& row, char decimalSeparator) {
    lines.push_back("Datos de la apertura");
    lines.push_back("Corrientes :");
    if (currentsMeasured(row)) {
        lines.push_back("Fase R :" + shownField(row, RecordField::Ir, decimalSeparator) + "A");
        lines.push_back("Fase S :" + shownField(row, RecordField::Is, decimalSeparator) + "A");
        lines.push_back("Fase T :" + shownField(row, RecordField::It, decimalSeparator) + "A");
        lines.push_back("");
        lines.push_back("Tiempos de Apertura :");
        addTimes(lines, row);
        return;
    }
    // Without currents, the phase times are not shown at all; only the contact time comes from the
    // row.
    lines.insert(lines.end(), {"", "    Error KNC-25    ", "", "", "Tiempos de Apertura :", "Fase R   :---ms",
                               "Fase S   :---ms", "Fase T   :---ms"});
    lines.push_back(timeLine("Contacto ", row[RecordField::Tc]));
}

std::string activation(const RecordRow& row) {
    // For this kind the Ir field holds the state: 0 is activation and 1 deactivation, while any
    // other or unreadable value gives an empty line.
    const auto state = parseDecimal(row[RecordField::Ir], '.');
    if (state == 0.0) return "Activación";
    if (state == 1.0) return "Desactivación";
    return "";
}

} // namespace

Lines recordDetailLines(const RecordRow& row, char decimalSeparator, const CalendarNames& names) {
    Lines lines{"Registro " + row[RecordField::Nro], ""};
    if (const auto date = recordDate(row[RecordField::Fecha])) {
        // c_encoding counts Sunday as 0, the same order as names.weekdays.
        const auto weekday = std::chrono::weekday{std::chrono::sys_days{*date}}.c_encoding();
        lines.push_back("Dia : " + names.weekdays[weekday] + " " + std::to_string(unsigned{date->day()}));
        // The month is 1 .. 12 after recordDate's check, hence the minus one.
        lines.push_back("Mes : " + names.months[unsigned{date->month()} - 1]);
        lines.push_back("Año : " + std::to_string(int{date->year()}));
    } else {
        lines.insert(lines.end(), {"Dia : ---", "Mes : ---", "Año : ---"});
    }
    // The time is shown as stored, even when it does not read.
    lines.push_back("Hora: " + row[RecordField::Hora]);
    lines.push_back("");

    // An unreadable kind equals none of 0, 1 or 2, so only the description is shown.
    const auto kind = parseInteger(trimBlanks(row[RecordField::Tipo]));
    if (kind == 0) {
        addOpening(lines, row, decimalSeparator);
    } else if (kind == 1) {
        lines.push_back("Datos del cierre");
        lines.push_back("Tiempos de Cierre :");
        addTimes(lines, row);
    } else if (kind == 2) {
        lines.push_back(activation(row));
        lines.push_back(row[RecordField::Descripcion]);
    } else {
        lines.push_back(row[RecordField::Descripcion]);
    }
    return lines;
}

} // namespace dorva
