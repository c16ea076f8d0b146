/*
 * Checks the text lines shown for one record: the line is cut into fields, then laid out as a
 * record number, a spelled-out date, the time and a body that depends on the kind of record. Each
 * test runs a table of cases. Every expected detail is built from a shared head plus the case's
 * own body, so a failure shows the line that caused it.
 */
#include "core/records/RecordDetail.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

// Cuts the line with the same rule the files use, then builds the detail with Spanish calendar
// names; a comma is the default separator for the currents.
Lines detailOf(const std::string& line, char separator = ',') {
    return recordDetailLines(splitRecordLine(line), separator, CalendarNames::spanish());
}

// Takes head by value so it can append and return it without changing the caller's list.
Lines concat(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// 14/03/2024 fell on a Thursday, so every case of the first test shares these date lines.
const Lines kThursday14March{"Dia : jueves 14", "Mes : marzo", "Año : 2024"};

TEST(RecordDetail, DescribesEachKindOfRecord) {
    struct Case {
        std::string line;
        Lines body;   // after the date, time and empty line
    };
    // Phase times of 255 show as "---ms". A current of -1 or one that is no number replaces all
    // three currents with the error block and blanks the three phase times; the contact time stays
    // (40ms, or --- for 255). Type 2 with value 0 or 1 shows Activación or Desactivación, any
    // other value an empty line. Type 7 and an empty type show only the description.
    const Case cases[] = {
        {"1,14/03/2024,08:15:02,Apertura,0,12.5,11.75,12,35,36,255,40,7A,",
         {"Datos de la apertura", "Corrientes :", "Fase R :12,5A", "Fase S :11,75A", "Fase T :12A", "",
          "Tiempos de Apertura :", "Fase R   :35ms", "Fase S   :36ms", "Fase T   :---ms", "Contacto :40ms"}},
        {"1,14/03/2024,08:15:02,Apertura,0,0,0,0,255,255,255,255,7A,",
         {"Datos de la apertura", "Corrientes :", "Fase R :0A", "Fase S :0A", "Fase T :0A", "",
          "Tiempos de Apertura :", "Fase R   :---ms", "Fase S   :---ms", "Fase T   :---ms", "Contacto :---ms"}},
        {"1,14/03/2024,08:15:02,Apertura,0,12.5,-1,12,35,36,37,40,7A,",
         {"Datos de la apertura", "Corrientes :", "", "    Error KNC-25    ", "", "", "Tiempos de Apertura :",
          "Fase R   :---ms", "Fase S   :---ms", "Fase T   :---ms", "Contacto :40ms"}},
        {"1,14/03/2024,08:15:02,Apertura,0,12.5,x,12,35,36,37,255,7A,",
         {"Datos de la apertura", "Corrientes :", "", "    Error KNC-25    ", "", "", "Tiempos de Apertura :",
          "Fase R   :---ms", "Fase S   :---ms", "Fase T   :---ms", "Contacto :---ms"}},
        {"1,14/03/2024,08:15:02,Cierre,1,0,0,0,60,255,62,255,11,",
         {"Datos del cierre", "Tiempos de Cierre :", "Fase R   :60ms", "Fase S   :---ms", "Fase T   :62ms",
          "Contacto :---ms"}},
        {"1,14/03/2024,08:15:02,Entrada 3,2,0,0,0,255,255,255,255,0,", {"Activación", "Entrada 3"}},
        {"1,14/03/2024,08:15:02,Entrada 3,2,1,0,0,255,255,255,255,0,", {"Desactivación", "Entrada 3"}},
        {"1,14/03/2024,08:15:02,Entrada 3,2,5,0,0,255,255,255,255,0,", {"", "Entrada 3"}},
        {"1,14/03/2024,08:15:02,Puesta en marcha,7,0,0,0,0,0,0,0,0,", {"Puesta en marcha"}},
        {"1,14/03/2024,08:15:02,Sin tipo,,0,0,0,0,0,0,0,0,", {"Sin tipo"}},
    };
    for (const auto& c : cases) {
        // Expected: number line, empty line, three date lines, time line, empty line, then the
        // body.
        const Lines expected = concat(concat({"Registro 1", ""}, kThursday14March), concat({"Hora: 08:15:02", ""}, c.body));
        EXPECT_EQ(detailOf(c.line), expected) << c.line;
    }
}

TEST(RecordDetail, SpellsOutTheDateOrMarksItUnreadable) {
    struct Case {
        std::string fecha;
        Lines dateLines;
    };
    // '-' and '.' also separate the date and text after it is ignored, while 29/02/2023 (no leap
    // year), month 13, one-digit fields and an empty date show "---".
    const Case cases[] = {
        {"29/02/2024", {"Dia : jueves 29", "Mes : febrero", "Año : 2024"}},
        {"01-01-2024", {"Dia : lunes 1", "Mes : enero", "Año : 2024"}},
        {"31.12.2023 x", {"Dia : domingo 31", "Mes : diciembre", "Año : 2023"}},
        {"29/02/2023", {"Dia : ---", "Mes : ---", "Año : ---"}},
        {"14/13/2024", {"Dia : ---", "Mes : ---", "Año : ---"}},
        {"1/3/2024", {"Dia : ---", "Mes : ---", "Año : ---"}},
        {"", {"Dia : ---", "Mes : ---", "Año : ---"}},
    };
    for (const auto& c : cases) {
        const auto lines = detailOf("9," + c.fecha + ",10:00,x,7");
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 5), c.dateLines) << c.fecha;
    }
}

TEST(RecordDetail, ALineWithoutCommasStillHasADetail) {
    // With no commas the whole line is the number; the time and description are empty.
    EXPECT_EQ(detailOf("basura"), (Lines{"Registro basura", "", "Dia : ---", "Mes : ---", "Año : ---", "Hora: ", "", ""}));
}

TEST(RecordDetail, ShowsCurrentsWithThePointWhenThatIsTheSeparator) {
    const auto lines = detailOf("1,14/03/2024,08:15,a,0,12.5,1,2,0,0,0,0,0", '.');
    EXPECT_EQ(lines[9], "Fase R :12.5A");
}

} // namespace
} // namespace dorva
