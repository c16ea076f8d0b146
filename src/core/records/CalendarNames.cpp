/*
 * Builds the Spanish names once in a function-local static and hands every caller a reference to
 * it.
 */
#include "core/records/CalendarNames.h"

namespace dorva {

const CalendarNames& CalendarNames::spanish() {
    static const CalendarNames names{
        {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
        {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
         "noviembre", "diciembre"}};
    return names;
}

} // namespace dorva
