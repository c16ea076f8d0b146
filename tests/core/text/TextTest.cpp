/*
 * Checks the text helpers the file formats rely on: conversion between the code page and UTF-8,
 * line splitting, case-blind lookup of headers and keys, comma lists, strict integer parsing and
 * text made fit for one shown line.
 */
#include "core/text/Cp1252.h"
#include "core/text/Lines.h"
#include "core/text/TextLines.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsTheProgramsOwnTexts) {
    EXPECT_EQ(utf8ToCp1252("Versión 2.1"), "Versi\xF3n 2.1");
    EXPECT_EQ(cp1252ToUtf8("Se\xF1" "al \x80"), "Señal €");
    // Characters the code page cannot hold, and broken UTF-8, become '?'.
    EXPECT_EQ(utf8ToCp1252("a\xE2\x82"), "a??");
    // The cut sequence above gives one ? per byte, two in all. A whole character outside the code
    // page gives a single ?.
    EXPECT_EQ(utf8ToCp1252("Ω"), "?");
}

TEST(Lines, SplitsAtEveryKindOfLineEnd) {
    struct Case {
        std::string text;
        Lines expected;
    };
    // CR, LF and CR LF each end a line, while LF followed by CR is two ends. A final line end adds
    // no empty line, so empty text has no lines and a lone CR LF gives one empty line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"\n\n\r", {"", "", ""}},
        {"x\r\r\ny", {"x", "", "y"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.expected) << c.text;
        // The compact form splits the same way.
        const TextLines compact = TextLines::split(c.text);
        EXPECT_EQ(compact.toLines(), c.expected) << c.text;
        EXPECT_EQ(compact.size(), c.expected.size()) << c.text;
    }
}

TEST(TextLines, KeepsGivenLinesAsTheyAre) {
    // A line holding a line end stays one line: the lines are not split again.
    const Lines given{"[A]", "x=1\r\ny=2", "", "é"};
    const TextLines lines(given);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "x=1\r\ny=2");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines.toLines(), given);
    EXPECT_FALSE(lines == TextLines::split("[A]\nx=1\r\ny=2\n\né")); // split again, it is five lines
    EXPECT_TRUE(TextLines(Lines{"[A]", "", "é"}) == TextLines::split("[A]\r\n\r\né"));
    EXPECT_TRUE(TextLines().empty());
}

TEST(Lines, FindsHeadersAndKeysIgnoringCase) {
    const Lines lines{"[Version archivo]", "VERSION=x=y", "Clave=", "[Otro]"};
    // The whole line is compared without case. The third argument is where the search starts, so
    // the header at 0 is not found from 1.
    EXPECT_EQ(findLine(lines, "[VERSION ARCHIVO]"), 0u);
    EXPECT_FALSE(findLine(lines, "[Version archivo]", 1));
    // The value is everything after the first =. Empty and missing values both read as empty, so
    // only hasKey tells them apart.
    EXPECT_EQ(valueOfKey(lines, "version"), "x=y");
    EXPECT_EQ(valueOfKey(lines, "Clave"), "");
    EXPECT_TRUE(hasKey(lines, "clave"));
    EXPECT_EQ(valueOfKey(lines, "Nada"), "");
    EXPECT_FALSE(hasKey(lines, "Nada"));
}

TEST(Lines, ComparesLettersOfTheCodePageWithoutCase) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    // Folding covers the code page's letters beyond ASCII too. Accents stay distinct, and [ and {
    // count as different even though they are 32 apart like a case pair.
    const Case cases[] = {
        {"[Version archivo]", "[VERSION ARCHIVO]", true},
        {"Versión Software", "VERSIÓN SOFTWARE", true},
        {"ÑANDÚ Œ Š Ž Ÿ", "ñandú œ š ž ÿ", true},
        {"Versión", "Version", false}, // accents are not case
        {"×", "÷", false},             // signs, not letters
        {"a", "ab", false},
        {"[", "{", false},
        {"\xC3x", "\xC3x", true}, // broken UTF-8 compares byte for byte
        {"\xC3x", "\xE3x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equalsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(equalsIgnoreCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
    EXPECT_EQ(valueOfKey(Lines{"VERSIÓN SOFTWARE=3.2"}, "Versión Software"), "3.2");
}

TEST(Lines, SplitsCommaLists) {
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    // Unquoted fields end at a comma or blank. Inside quotes, commas and blanks are kept, a
    // doubled quote stands for one, and an unclosed quote runs to the end. A trailing comma adds
    // an empty field, and blank text gives no fields.
    const Case cases[] = {
        {R"(,,"","",)", {"", "", "", "", ""}},
        {R"(Nivel,OnB,"Sala 1","/datos/otra unidad.qx2",)", {"Nivel", "OnB", "Sala 1", "/datos/otra unidad.qx2", ""}},
        {R"(a b,c)", {"a", "b", "c"}},
        {R"("x ""y"", z")", {"x \"y\", z"}},
        {R"("sin cierre)", {"sin cierre"}},
        {"", {}},
        {"   ", {}},
        {"a,", {"a", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitCommaList(c.text), c.expected) << c.text;
}

TEST(Lines, ParsesWholeIntegersOnly) {
    EXPECT_EQ(parseInteger("-65"), -65);
    EXPECT_EQ(parseInteger("+7"), 7);
    // One optional sign and then digits only, with no blanks, fractions, trailing letters, doubled
    // signs or values too large to hold.
    for (const char* bad : {"", "-", "+", "1.5", "12a", " 1", "99999999999999999999", "+-5", "-+5", "++5", "--5"})
        EXPECT_FALSE(parseInteger(bad)) << bad;
}

TEST(Lines, ReplacesOnlyTheFirstSeparator) {
    EXPECT_EQ(replaceFirst("1,5,0", ',', '.'), "1.5,0");
    EXPECT_EQ(replaceFirst("15", ',', '.'), "15");
    EXPECT_EQ(trimBlanks("\t a b \r"), "a b");
}

TEST(ShownText, KeepsLettersAndReplacesWhatCouldBreakALine) {
    // Every control character and every byte that is not valid UTF-8 becomes one ?, including an
    // embedded NUL, while accented letters are kept.
    const std::pair<std::string, std::string> cases[]{
        {"Subestación Norte", "Subestación Norte"},
        {"a\tb\nc\r", "a?b?c?"},
        {std::string("x\0y", 3), "x?y"},
        {"\xff\xfe"
         "ok",
         "??ok"},
        {"\xc3", "?"},
        {"\xc2\x85", "?"}, // a control character of the second range
    };
    for (const auto& [given, shown] : cases)
        EXPECT_EQ(shownText(given), shown) << given;
}

} // namespace
} // namespace dorva
