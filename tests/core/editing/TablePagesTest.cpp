// The one list of the tables' pages: every equation table names an editable equation column whose
// rows carry distinct equation numbers, and no other table claims one.

#include "../logic/LogicFixture.h"

#include "core/logic/EquationOwners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace dorva {
namespace {

using namespace test;

// Parameterized on the program variant, so each generation's table layout is checked.
class TablePages : public ::testing::TestWithParam<const Variant*> {};

TEST_P(TablePages, EquationTablesNameAnEditableColumnAndNumberEveryRowOnce) {
    Workspace ws(*GetParam(), ',');
    ConfigDocument& doc = ws.document();
    // Three boards are added so that board-dependent tables have rows to check.
    doc.boards = boardsOf({{KNT, 'A'}, {KNS, 'B'}, {KNP, 'C'}});
    ws.rebuildBoards();
    // Shared across all tables, so an equation number must be unique over the whole document, not
    // just within one table.
    std::set<int> numbers;
    for (const TableId table : kAllTables) {
        const TablePage& page = pageOf(table);
        EXPECT_FALSE(page.area.empty()) << static_cast<int>(table);
        const bool holdsEquations = std::ranges::find(kEquationTables, table) != kEquationTables.end();
        const Table& rows = tableOf(doc, table);
        if (!holdsEquations) {
            // A table without equations names no column (-1), and none of its rows maps to an
            // equation.
            EXPECT_EQ(page.equationColumn, -1) << page.section;
            for (std::size_t r = 0; r < rows.size(); ++r)
                EXPECT_EQ(equationOfRow(doc.variant(), table, static_cast<int>(r), rows.rows[r].key), -1)
                    << page.section;
            continue;
        }
        const auto editable = editableColumns(table);
        // The equation column must be one the user can edit.
        EXPECT_NE(std::ranges::find(editable, page.equationColumn), editable.end()) << page.section;
        ASSERT_FALSE(rows.empty()) << page.section;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int equation = equationOfRow(doc.variant(), table, static_cast<int>(r), rows.rows[r].key);
            EXPECT_GE(equation, 0) << rowName(table, rows.rows[r].key);
            // insert reports false when an earlier row already took the number.
            EXPECT_TRUE(numbers.insert(equation).second)
                << "twice: #" << equation << " " << rowName(table, rows.rows[r].key);
        }
    }
    // Page paths join nested areas with a backslash; rowName prefixes closing manoeuvre rows with
    // Cierre but leaves LED keys bare.
    EXPECT_EQ(pagePath(TableId::Leds), "Señalización\\Leds");
    EXPECT_EQ(pagePath(TableId::Users), "Control de acceso");
    EXPECT_EQ(rowName(TableId::ClosingManoeuvres, "Hblt"), "Cierre.Hblt");
    EXPECT_EQ(rowName(TableId::Leds, "L03"), "L03");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TablePages, ::testing::ValuesIn(kPrograms), programName);

} // namespace
} // namespace dorva
