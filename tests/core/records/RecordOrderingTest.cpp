/*
 * Checks how RecordOrdering sorts a record table in place by one of four columns, returns the
 * permutation it applied and marks the sorted caption with (+) or (-). Nro sorts as numbers, Fecha
 * and Hora by the record's date and time, Descripcion by the comparison the caller passes, which
 * returns a negative, zero or positive int. Each call to sortBy flips the direction, whatever the
 * column, and clearSortedColumn only removes the mark. Equal keys keep their list order in both
 * directions.
 */
#include "core/records/RecordOrdering.h"

#include "RecordTables.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

// Plain byte comparison, in the negative, zero or positive form that sortBy takes.
int byteOrder(std::string_view a, std::string_view b) { return a.compare(b); }

using Texts = std::vector<std::string>;

// The number, date and description orders all differ here, so each column gives its own order.
class RecordOrderingTest : public ::testing::Test {
protected:
    RecordTable records_ = tableOf({"2,13/03/2024,08:00,Cierre", "10,01/04/2024,09:00,Apertura",
                                    "1,14/03/2024,07:00,Cierre", "3,02/01/2025,10:00,Alarma"});
    RecordOrdering ordering_;
};

TEST_F(RecordOrderingTest, ClickingAColumnTwiceReversesTheOrderAndItsMark) {
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro", "Fecha", "Hora", "Descripción"}));
    // order[k] is the former place of the record now at k: "1" was at 2, "2" at 0, "3" at 3, "10"
    // at 1. As text, "10" would come before "2".
    const auto order = ordering_.sortBy(RecordColumn::Nro, records_, byteOrder);
    EXPECT_EQ(columnOf(records_, RecordField::Nro), (Texts{"1", "2", "3", "10"})) << "numbers sort as numbers";
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 0, 3, 1}));
    EXPECT_EQ(columnOf(records_, RecordField::Descripcion), (Texts{"Cierre", "Cierre", "Alarma", "Apertura"}))
        << "whole records move";
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro (+)", "Fecha", "Hora", "Descripción"}));

    // The same column again sorts the other way.
    ordering_.sortBy(RecordColumn::Nro, records_, byteOrder);
    EXPECT_EQ(columnOf(records_, RecordField::Nro), (Texts{"10", "3", "2", "1"}));
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro (-)", "Fecha", "Hora", "Descripción"}));
}

TEST_F(RecordOrderingTest, EachColumnSortsByWhatItMeans) {
    struct Case {
        RecordColumn column;
        Texts nrosAscending;
    };
    // Fecha: 13/03/2024, 14/03/2024, 01/04/2024, 02/01/2025; by the day's digits "10" (01) would
    // come first. Hora gives the same order because every time falls on a different date.
    // Descripcion: Alarma, Apertura, then the two Cierre records in list order, 2 before 1.
    const Case cases[] = {
        {RecordColumn::Fecha, {"2", "1", "10", "3"}},       // by date, not by the day's digits
        {RecordColumn::Hora, {"2", "1", "10", "3"}},        // by the record's date and time
        {RecordColumn::Descripcion, {"3", "10", "2", "1"}}, // equal texts keep their order
    };
    for (const auto& c : cases) {
        // A copy and a fresh ordering per case, so each case starts ascending from the same list.
        auto records = records_;
        RecordOrdering ordering;
        ordering.sortBy(c.column, records, byteOrder);
        EXPECT_EQ(columnOf(records, RecordField::Nro), c.nrosAscending) << static_cast<int>(c.column);
        EXPECT_TRUE(ordering.ascending());
    }
}

// What the unit writes and what it should not: times within a day, with and without seconds and
// fractions; a number or date that does not read goes after the rest, by its text, and a time that
// does not read counts as the start of its day.
TEST(RecordOrdering, OrdersDatesTimesAndNumbersThatDoNotRead) {
    struct Case {
        RecordColumn column;
        RecordTable records;
        Texts ascending; // the column's texts
    };
    // Nro: " 7 " reads as 7, "-1" does not read and goes with "A" and "B" after the numbers, by
    // byte order. Fecha: the empty field, the impossible 31/02/2024 and "sin fecha" follow the
    // valid dates. Hora: "x" counts as the start of 01/01/2024, after 23:59:59.999 of the day
    // before; fractions compare as values, so .45 precedes .5; "24:00" is last by its later date.
    const Case cases[] = {
        {RecordColumn::Nro, tableOf({"10", "B", "2", " 7 ", "A", "-1", "1"}), {"1", "2", " 7 ", "10", "-1", "A", "B"}},
        // Numbers too large for narrow keys.
        {RecordColumn::Nro, tableOf({"4294967296", "B", "3000000000", "9"}), {"9", "3000000000", "4294967296", "B"}},
        {RecordColumn::Fecha,
         tableOf({"1,14/03/2024,", "2,29/02/2024,", "3,sin fecha", "4,31/12/2023,", "5,", "6,31/02/2024"}),
         {"31/12/2023", "29/02/2024", "14/03/2024", "", "31/02/2024", "sin fecha"}},
        {RecordColumn::Hora,
         tableOf({"1,01/01/2024,10:00:00", "2,01/01/2024,9:59:59.5", "3,01/01/2024,x", "4,01/01/2024,09:59:59.45",
                  "5,01/01/2024,23:59", "6,31/12/2023,23:59:59.999", "7,02/01/2024,24:00"}),
         {"23:59:59.999", "x", "09:59:59.45", "9:59:59.5", "10:00:00", "23:59", "24:00"}},
    };
    for (const auto& c : cases) {
        auto records = c.records;
        RecordOrdering ordering;
        ordering.sortBy(c.column, records, byteOrder);
        // The cast relies on each RecordColumn having the same value as the RecordField it shows.
        EXPECT_EQ(columnOf(records, static_cast<RecordField>(c.column)), c.ascending) << static_cast<int>(c.column);
        // The second call must give the exact mirror, unreadable values now first.
        ordering.sortBy(c.column, records, byteOrder);
        const Texts descending(c.ascending.rbegin(), c.ascending.rend());
        EXPECT_EQ(columnOf(records, static_cast<RecordField>(c.column)), descending) << static_cast<int>(c.column);
    }
}

// Texts the comparison finds equal (here: letter case ignored) keep their order in both directions,
// as do equal dates.
TEST(RecordOrdering, EqualKeysKeepTheirOrderInBothDirections) {
    // Lowercases copies through unsigned char, since std::tolower is undefined for negative char
    // values other than EOF.
    const auto caseless = [](std::string_view a, std::string_view b) {
        std::string x(a), y(b);
        for (auto* s : {&x, &y})
            for (char& c : *s)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return x.compare(y);
    };
    RecordTable records =
        tableOf({"1,01/01/2024,,alfa", "2,01/01/2024,,beta", "3,01/01/2024,,ALFA", "4,01/01/2024,,Alfa"});
    RecordOrdering ordering;
    ordering.sortBy(RecordColumn::Descripcion, records, caseless);
    // alfa, ALFA and Alfa compare equal here, so they stay 1, 3, 4 and beta comes last.
    EXPECT_EQ(columnOf(records, RecordField::Nro), (Texts{"1", "3", "4", "2"}));
    ordering.sortBy(RecordColumn::Descripcion, records, caseless);
    // Descending moves beta first but does not reverse the equal group.
    EXPECT_EQ(columnOf(records, RecordField::Nro), (Texts{"2", "1", "3", "4"}));
    ordering.sortBy(RecordColumn::Fecha, records, caseless);
    // Every record has the same date, so no record moves.
    EXPECT_EQ(columnOf(records, RecordField::Nro), (Texts{"2", "1", "3", "4"})) << "one date: the list stays";
}

TEST_F(RecordOrderingTest, TheDirectionCarriesOverToAnotherColumnAndANewList) {
    ordering_.sortBy(RecordColumn::Nro, records_, byteOrder);
    // Nro went ascending, so this call flips to descending: the Hora values run from 02/01/2025
    // 10:00 back to 13/03/2024 08:00.
    ordering_.sortBy(RecordColumn::Hora, records_, byteOrder);
    EXPECT_EQ(columnOf(records_, RecordField::Hora), (Texts{"10:00", "09:00", "07:00", "08:00"}));
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro", "Fecha", "Hora (-)", "Descripción"}));
    // Only the caption mark goes; the next sortBy still flips the direction, from descending back
    // to ascending.
    ordering_.clearSortedColumn();
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro", "Fecha", "Hora", "Descripción"}));
    ordering_.sortBy(RecordColumn::Fecha, records_, byteOrder);
    EXPECT_TRUE(ordering_.ascending());
}

TEST(RecordOrdering, SortsAnEmptyListAndCollatesWithTheSystemLocale) {
    RecordTable none;
    RecordOrdering ordering;
    // An empty table gives an empty permutation.
    EXPECT_TRUE(ordering.sortBy(RecordColumn::Descripcion, none, systemCollation()).empty());
    // The locale varies, so only plain orderings of the collation are checked.
    const auto collate = systemCollation();
    EXPECT_LT(collate("Alarma", "Cierre"), 0);
    EXPECT_EQ(collate("Cierre", "Cierre"), 0);
}

} // namespace
} // namespace dorva
