#include "core/records/RecordOrdering.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

int byteOrder(std::string_view a, std::string_view b) { return a.compare(b); }

std::vector<RecordRow> rows(std::initializer_list<const char*> lines) {
    std::vector<RecordRow> result;
    for (const auto* line : lines) result.push_back(splitRecordLine(line));
    return result;
}

std::vector<std::string> column(const std::vector<RecordRow>& rs, RecordField field) {
    std::vector<std::string> texts;
    for (const auto& r : rs) texts.push_back(r[field]);
    return texts;
}

class RecordOrderingTest : public ::testing::Test {
protected:
    std::vector<RecordRow> records_ = rows({"2,13/03/2024,08:00,Cierre", "10,01/04/2024,09:00,Apertura",
                                             "1,14/03/2024,07:00,Cierre", "3,02/01/2025,10:00,Alarma"});
    RecordOrdering ordering_;
};

TEST_F(RecordOrderingTest, ClickingAColumnTwiceReversesTheOrderAndItsMark) {
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro", "Fecha", "Hora", "Descripción"}));
    const auto order = ordering_.sortBy(RecordColumn::Nro, records_, byteOrder);
    EXPECT_EQ(column(records_, RecordField::Nro), (std::vector<std::string>{"1", "10", "2", "3"})) << "numbers sort as text";
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 1, 0, 3}));
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro (+)", "Fecha", "Hora", "Descripción"}));

    ordering_.sortBy(RecordColumn::Nro, records_, byteOrder);
    EXPECT_EQ(column(records_, RecordField::Nro), (std::vector<std::string>{"3", "2", "10", "1"}));
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro (-)", "Fecha", "Hora", "Descripción"}));
}

TEST_F(RecordOrderingTest, EachColumnSortsByItsOwnText) {
    struct Case {
        RecordColumn column;
        std::vector<std::string> nrosAscending;
    };
    const Case cases[] = {
        {RecordColumn::Fecha, {"10", "3", "2", "1"}},   // a date sorts by its day first
        {RecordColumn::Hora, {"1", "2", "10", "3"}},
        {RecordColumn::Descripcion, {"3", "10", "2", "1"}},   // equal texts keep their order
    };
    for (const auto& c : cases) {
        auto records = records_;
        RecordOrdering ordering;
        ordering.sortBy(c.column, records, byteOrder);
        EXPECT_EQ(column(records, RecordField::Nro), c.nrosAscending);
        EXPECT_TRUE(ordering.ascending());
    }
}

TEST_F(RecordOrderingTest, TheDirectionCarriesOverToAnotherColumnAndANewList) {
    ordering_.sortBy(RecordColumn::Nro, records_, byteOrder);
    ordering_.sortBy(RecordColumn::Hora, records_, byteOrder);
    EXPECT_EQ(column(records_, RecordField::Hora), (std::vector<std::string>{"10:00", "09:00", "08:00", "07:00"}));
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro", "Fecha", "Hora (-)", "Descripción"}));
    ordering_.clearSortedColumn();
    EXPECT_EQ(ordering_.captions(), (std::array<std::string, 4>{"Nro", "Fecha", "Hora", "Descripción"}));
    ordering_.sortBy(RecordColumn::Fecha, records_, byteOrder);
    EXPECT_TRUE(ordering_.ascending());
}

TEST(RecordOrdering, SortsAnEmptyListAndCollatesWithTheSystemLocale) {
    std::vector<RecordRow> none;
    RecordOrdering ordering;
    EXPECT_TRUE(ordering.sortBy(RecordColumn::Descripcion, none, systemCollation()).empty());
    const auto collate = systemCollation();
    EXPECT_LT(collate("Alarma", "Cierre"), 0);
    EXPECT_EQ(collate("Cierre", "Cierre"), 0);
}

} // namespace
} // namespace dorva
