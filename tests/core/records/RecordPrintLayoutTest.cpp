/*
 * Checks the arithmetic and page layout for printing the record list. printMetrics turns a font
 * size, resolution and page height into a line height and the lines and records that fit a page.
 * printPageMaximum, pagesToPrint and recordsOnPage choose the pages and the slice of records on
 * each. layoutRecordsPage places the title, footer, column texts and rules of one page. Widths
 * come from a measuring function the test passes in, so every position can be worked out by hand.
 */
#include "core/records/RecordPrintLayout.h"

#include "RecordTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dorva {
namespace {

// Ten pixels a byte, so widths are easy to follow.
int tenPerByte(std::string_view text) { return static_cast<int>(text.size()) * 10; }

TEST(RecordPrint, LineHeightAndPageArithmetic) {
    struct Case {
        int points, dpi, pageHeight;
        PrintMetrics expected;
    };
    // The expected values fit lines = page height / line height - 4 and records = lines - 4, with
    // at least one record a page: 6600 / 116 = 56, so 52 lines and 48 records; 100 / 14 = 7 gives
    // 3 lines and 1 record.
    const Case cases[] = {
        {10, 600, 6600, {116, 52, 48}},   // 83.3 -> 83 px, 116.2 -> 116
        {10, 72, 792, {14, 52, 48}},
        {9, 300, 3300, {53, 58, 54}},     // 37.5 -> 38 px, 53.2 -> 53
        {-10, 72, 792, {14, 52, 48}},     // a font given by its height in pixels counts as positive
        {10, 72, 100, {14, 3, 1}},        // a page too small for the frame still prints one record a page
        {0, 600, 6600, {1, 6596, 6592}},  // no font height: one pixel, never a division by zero
    };
    for (const auto& c : cases) {
        const auto m = printMetrics(c.points, c.dpi, c.pageHeight);
        // The fourth argument is the font's measured height; one below the line height leaves it
        // unchanged.
        EXPECT_EQ(printMetrics(c.points, c.dpi, c.pageHeight, m.lineHeight - 1).lineHeight, m.lineHeight);
        EXPECT_EQ(m.lineHeight, c.expected.lineHeight) << c.points << "pt " << c.dpi << "dpi";
        EXPECT_EQ(m.linesPerPage, c.expected.linesPerPage) << c.points << "pt " << c.dpi << "dpi";
        EXPECT_EQ(m.rowsPerPage, c.expected.rowsPerPage) << c.points << "pt " << c.dpi << "dpi";
    }
    // A font taller than 1.4 times its size (ascent plus descent) sets the line: nothing is cut.
    const auto tall = printMetrics(10, 72, 792, 20);
    // 792 / 20 = 39, less 4 gives 35 lines.
    EXPECT_EQ(tall.lineHeight, 20);
    EXPECT_EQ(tall.linesPerPage, 35);
}

TEST(RecordPrint, PagesAndTheRecordsOnThem) {
    // The expected values equal records / records per page + 1, with zero records per page taken
    // as one: 100 / 48 = 2, plus one gives 3; 5 / 1 + 1 gives 6.
    EXPECT_EQ(printPageMaximum(0, 48), 1);
    EXPECT_EQ(printPageMaximum(47, 48), 1);
    EXPECT_EQ(printPageMaximum(48, 48), 2);   // the last page prints only its frame
    EXPECT_EQ(printPageMaximum(100, 48), 3);
    EXPECT_EQ(printPageMaximum(5, 0), 6);

    struct Case {
        std::optional<std::pair<int, int>> chosen;
        int maximum;
        int first, last;
    };
    // Chosen pages count from 1 and come back counted from 0, clamped to the maximum: {0, 9} gives
    // all three, {3, 1} gives only the last. No choice means every page, and a maximum of 0 still
    // gives page 0.
    const Case spans[] = {
        {std::nullopt, 3, 0, 2}, {std::pair{2, 3}, 3, 1, 2}, {std::pair{2, 2}, 3, 1, 1},
        {std::pair{0, 9}, 3, 0, 2}, {std::pair{3, 1}, 3, 2, 2}, {std::nullopt, 0, 0, 0},
    };
    for (const auto& c : spans) {
        const auto span = pagesToPrint(c.chosen, c.maximum);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
    }

    using Range = std::pair<std::size_t, std::size_t>;
    // A half-open range of record places, cut at the total: page 2 of 48 holds 96 to 100, and a
    // page past the end is empty at the total.
    EXPECT_EQ(recordsOnPage(0, 48, 100), (Range{0, 48}));
    EXPECT_EQ(recordsOnPage(2, 48, 100), (Range{96, 100}));
    EXPECT_EQ(recordsOnPage(3, 48, 100), (Range{100, 100}));
    EXPECT_EQ(recordsOnPage(1, 48, 48), (Range{48, 48}));
}

// Line height 10 and the given records per page, a 2000 by 3000 page, the status panels a file
// read gives, and a comma for decimals.
PrintRequest request(PageSpan pages, int rowsPerPage) {
    PrintRequest r;
    r.metrics = {10, 0, rowsPerPage};
    r.pageWidth = 2000;
    r.pageHeight = 3000;
    r.pages = pages;
    r.statusPanels = {"/datos/r.csv", "Fecha : 14/03/2024", "Hora : 09:30", "Nro de Serie : 004711"};
    r.decimalSeparator = ',';
    return r;
}

TEST(RecordPrint, LaysOutTheTableColumnByColumn) {
    const RecordTable records = tableOf({"1,14/03/2024,08:15,Apertura,0,12.5,1,2,35,36,255,40,7A,",
                                         "22,13/03/2024,08:16,Cierre,1,0,0,0,60,61,62,255,11,"});
    const auto page = layoutRecordsPage(records, request({0, 0}, 48), 0, tenPerByte);
    // The title ends with the serial number panel.
    EXPECT_EQ(page.title, (PrintBand{"Registros  QX4100 Nro de Serie : 004711", 20, 2000, 5, 10}));
    // The footer joins the file path after "Archivo: ", the date and time panels, and the page
    // number within the job.
    EXPECT_EQ(page.footer, (PrintBand{"Archivo: /datos/r.csv   Fecha : 14/03/2024   Hora : 09:30     Página 1 de 1", 20,
                                      2000, 2980, 10}));
    // Nro: title and values at x 220; the column is 20 + "Nro" (30) + 20 wide.
    EXPECT_EQ(page.texts[0], (PrintText{220, 30, "Nro", 30}));
    // Each record line sits 10 pixels, one line height, below the one above.
    EXPECT_EQ(page.texts[1], (PrintText{220, 40, "1", 30}));
    EXPECT_EQ(page.texts[2], (PrintText{220, 50, "22", 30}));
    EXPECT_EQ(page.texts[3], (PrintText{290, 30, "Fecha", 100})); // 200 + 20 + 30 + 20
    // Column rules run from the title line at 30 to the bottom at 60. The second rule sits at 270,
    // 70 pixels past the first, the width of Nro.
    EXPECT_EQ(page.rules[0], (PrintRule{200, 30, 200, 60}));
    EXPECT_EQ(page.rules[1], (PrintRule{270, 30, 270, 60}));
    const auto ir =
        std::find_if(page.texts.begin(), page.texts.end(), [](const PrintText& t) { return t.text == "12,5"; });
    // The request asks for a comma, so 12.5 prints as 12,5.
    ASSERT_NE(ir, page.texts.end()) << "currents print with the decimal separator";
    EXPECT_EQ(std::count_if(page.texts.begin(), page.texts.end(), [](const PrintText& t) { return t.text == "7A,"; }),
              0)
        << "CR is not printed";
    // Eleven printed columns, one title line and two records.
    EXPECT_EQ(page.texts.size(), 11u * 3u);
    // Eleven column rules, three horizontal rules and the closing rule.
    ASSERT_EQ(page.rules.size(), 15u);
    // The closing rule marks the table's right edge.
    const int right = page.rules.back().x1;
    // Horizontal rules at the top, under the titles and at the bottom.
    EXPECT_EQ(page.rules[11], (PrintRule{200, 30, right, 30}));
    EXPECT_EQ(page.rules[12], (PrintRule{200, 40, right, 40}));
    EXPECT_EQ(page.rules[13], (PrintRule{200, 60, right, 60}));
    EXPECT_EQ(page.rules[14], (PrintRule{right, 30, right, 60}));
}

// A blank wider than the spacing of 20 pixels widens the gap; a column is as wide as its value of
// the most characters, and the description gives way when the table is wider than the page.
TEST(RecordPrint, ColumnsNeverTouch) {
    const RecordTable records = tableOf({"7,14/03/2024,08:15,Corto,0,1.5,1,12,35,36,255,40,7A,",
                                         "8,14/03/2024,08:16,Una descripción larga,0,100.25,1,2,3,4,5,6,7,"});
    // A blank measures 40 here, so the space beside each column grows from 20 to 40.
    const auto wideBlank = [](std::string_view text) { return text == " " ? 40 : tenPerByte(text); };
    const auto page = layoutRecordsPage(records, request({0, 0}, 48), 0, wideBlank);
    const auto at = [&page](std::string_view text) {
        return *std::find_if(page.texts.begin(), page.texts.end(), [&](const PrintText& t) { return t.text == text; });
    };
    EXPECT_EQ(at("Nro").x, 240);
    // Nro starts at 200 + 40 and is 30 wide, then 40 after it and 40 before Fecha.
    EXPECT_EQ(at("Fecha").x, 240 + 30 + 80);
    // "100,25" is six bytes, 60 pixels.
    EXPECT_EQ(at("Ir").width, 60) << "\"100,25\" is the widest current";
    EXPECT_GE(at("35").x, at("12").x + at("12").width + 80) << "It and Tr stay apart";

    PrintRequest narrow = request({0, 0}, 48);
    narrow.pageWidth = at("Tc").x - 30; // 90 pixels short
    const auto squeezed = layoutRecordsPage(records, narrow, 0, wideBlank);
    const auto description = std::find_if(squeezed.texts.begin(), squeezed.texts.end(),
                                          [](const PrintText& t) { return t.text == "Una descripción larga"; });
    // The description is narrowed to fit but stays at least as wide as its title.
    EXPECT_LT(description->width, tenPerByte(description->text)) << "cut short, to be drawn with an ellipsis";
    EXPECT_GE(description->width, tenPerByte("Descripción"));
    // The squeezed table ends inside the page.
    EXPECT_LE(squeezed.rules.back().x1, narrow.pageWidth);
}

TEST(RecordPrint, SplitsRecordsOverPagesAndNumbersThePagesOfTheJob) {
    RecordTable records;
    for (int n = 0; n < 5; ++n)
        records.append(std::to_string(n) + ",01/01/2024,00:00,x,7");
    // Pages 1 and 2 of the request are the second and third pages, two records each.
    const PrintRequest job = request({1, 2}, 2);
    const auto second = layoutRecordsPage(records, job, 1, tenPerByte);
    const auto third = layoutRecordsPage(records, job, 2, tenPerByte);
    // texts[0] is the Nro title, so records 2 and 3 follow on the second page.
    EXPECT_EQ(second.texts[1].text, "2");
    EXPECT_EQ(second.texts[2].text, "3");
    EXPECT_EQ(third.texts[1].text, "4");
    // With only record 4 left, the next text is the Fecha title.
    EXPECT_EQ(third.texts[2].text, "Fecha") << "the last page holds the one remaining record";
    // Footers count pages within the job, not within the whole list.
    EXPECT_TRUE(second.footer.text.ends_with("Página 1 de 2"));
    EXPECT_TRUE(third.footer.text.ends_with("Página 2 de 2"));
}

TEST(RecordPrint, NoRecordsPrintOnePageWithItsFrame) {
    const int maximum = printPageMaximum(0, 48);
    const auto job = request(pagesToPrint(std::nullopt, maximum), 48);
    ASSERT_EQ(job.pages.count(), 1);
    // No records: titles only, yet every rule is drawn, and the column rules stop under the title
    // line at 40.
    const auto page = layoutRecordsPage({}, job, 0, tenPerByte);
    EXPECT_EQ(page.texts.size(), 11u) << "column titles only";
    EXPECT_EQ(page.rules.size(), 15u);
    EXPECT_EQ(page.rules[0], (PrintRule{200, 30, 200, 40}));
    EXPECT_TRUE(page.footer.text.ends_with("Página 1 de 1"));
}

TEST(RecordPrint, JobTitleNamesTheProgram) {
    // The program name, a dash and the path.
    EXPECT_EQ(printJobTitle(Variant::dorva2(), "/d/r.csv"), "Dorva 2.1 - /d/r.csv");
    EXPECT_EQ(printJobTitle(Variant::dorva1(), "/d/r.csv"), "Dorva v1.71 - /d/r.csv");
}

} // namespace
} // namespace dorva
