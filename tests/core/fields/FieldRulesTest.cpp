/*
 * Tests the smaller field checkers. Each takes the typed text and returns a FieldResult with the
 * text to show, acceptance, an optional warning and, for display text, the position of the bad
 * character. Covered are plain integer fields, the N and Ncc counts that bound each other, and
 * fixed-width display text. Also covered are the measurement maximum derived from the nominal
 * current, its rewrite across the measurement table, and the contrast preview values.
 */
#include "core/logic/fields/ContrastSample.h"
#include "core/logic/fields/CountField.h"
#include "core/logic/fields/DisplayText.h"
#include "core/logic/fields/MeasurementMaximum.h"
#include "core/logic/fields/PlainIntegerField.h"

#include <gtest/gtest.h>

#include <string>

namespace dorva {
namespace {

// Builds the expected warning the same way the checkers do, so cases differ only in the text.
Message warning(const char* text) { return fieldWarning(text); }

struct PlainCase {
    PlainIntegerField field;
    const char* typed;
    FieldResult expected;
};

// An empty light field is filled with 0, while an empty nominal current is refused; the integer
// fields use two different message wordings.
TEST(PlainIntegerFields, AcceptRefuseAndFillEmpty) {
    const PlainCase cases[] = {
        {PlainIntegerField::Light, "", {"0"}},
        {PlainIntegerField::Light, "999", {"999"}},
        {PlainIntegerField::Light, "-5", {"-5", false, warning("Ingrese un número entero entre 0 y 999")}},
        {PlainIntegerField::MenuTime, "1000", {"1000", false, warning("Ingrese un número entero entre 0 y 999")}},
        {PlainIntegerField::WarningTime, "abc", {"abc", false, warning("Ingresar un valor entero entre 0 y 999")}},
        {PlainIntegerField::NominalCurrent, "", {"", false, warning("Ingresar un valor entre 1 y 9999")}},
        {PlainIntegerField::NominalCurrent, "0", {"0", false, warning("Ingresar un valor entre 1 y 9999")}},
        {PlainIntegerField::NominalCurrent, "9999", {"9999"}},
    };
    for (const auto& c : cases) EXPECT_EQ(checkPlainInteger(c.field, c.typed), c.expected) << c.typed;
}

TEST(CountFields, BoundEachOtherAndClamp) {
    // N must exceed Ncc: with Ncc 30 the allowed range starts at 31.
    EXPECT_EQ(checkCountN("30", "30"), (FieldResult{"30", false, warning("Ingrese un número entre 31 y 999999")}));
    EXPECT_EQ(checkCountN("31", "30"), (FieldResult{"31"}));
    // A leading plus and leading zeros are normalised away; a double sign or a fraction is not an
    // integer.
    EXPECT_EQ(checkCountN("+31", "30"), (FieldResult{"31"}));
    EXPECT_EQ(checkCountN("+-5", "30"), (FieldResult{"+-5", false, warning("Ingrese un número entero")}));
    EXPECT_EQ(checkCountN("0031", "30"), (FieldResult{"31"}));
    // An empty N becomes 0 and is then refused by the range.
    EXPECT_EQ(checkCountN("", "30"), (FieldResult{"0", false, warning("Ingrese un número entre 31 y 999999")}));
    EXPECT_EQ(checkCountN("1.5", "30"), (FieldResult{"1.5", false, warning("Ingrese un número entero")}));
    // Ncc is refused outside 1 to 9999; an unreadable N, as in the last case, does not refuse an
    // otherwise valid Ncc.
    EXPECT_EQ(checkCountNcc("10000", "10000"), (FieldResult{"10000", false, warning("Ingrese un número entre 1 y 9999")}));
    EXPECT_EQ(checkCountNcc("0", "10000"), (FieldResult{"0", false, warning("Ingrese un número entre 1 y 9999")}));
    EXPECT_EQ(checkCountNcc("5", "x"), (FieldResult{"5"}));
}

TEST(DisplayText, PadsPrintableTextAndRefusesTheFirstOtherCharacter) {
    // Printable text is padded with blanks to the width, 3 plus 16 for width 19, or cut to it, and
    // is accepted either way.
    EXPECT_EQ(checkDisplayText("ABC", 19), (FieldResult{"ABC" + std::string(16, ' ')}));
    EXPECT_EQ(checkDisplayText("", 6), (FieldResult{std::string(6, ' ')}));
    EXPECT_EQ(checkDisplayText(" ~", 2), (FieldResult{" ~"}));
    EXPECT_EQ(checkDisplayText("TOO LONG", 3), (FieldResult{"TOO"}));
    // The first non-printable character is quoted in the warning and its position, 3 here, is
    // returned; the tab after it is not reported.
    EXPECT_EQ(checkDisplayText("caf\xC3\xA9 x\ty", 19),
              (FieldResult{"caf\xC3\xA9 x\ty", false, warning("'\xC3\xA9' : No es un caracter válido"), 3}));
    EXPECT_EQ(checkDisplayText("a\tb", 19), (FieldResult{"a\tb", false, warning("'\t' : No es un caracter válido"), 1}));
    // A lone 0xFF byte is quoted as '?'.
    EXPECT_EQ(checkDisplayText("ab\xFF", 19), (FieldResult{"ab\xFF", false, warning("'?' : No es un caracter válido"), 2}));
}

TEST(DisplayText, EnteringDropsTrailingBlanksOnly) {
    // Only trailing blanks go; the leading blanks and the inner one stay.
    EXPECT_EQ(displayTextForEditing("  AB C    "), "  AB C");
    EXPECT_EQ(displayTextForEditing("     "), "");
}

// The maximum is 1.2 times the nominal current, rounded: 3 gives 3.6 and so 4, and 8333 gives
// 9999.6, which rounds to 10000 and is written in exponent form with the separator; text that is
// not a whole number gives 0.
TEST(MeasurementMaximum, TwelveTenthsOfNominalCurrent) {
    const struct {
        const char* nominal;
        char separator;
        const char* maximum;
    } cases[] = {
        {"100", ',', "120"},     {"1", ',', "1"},         {"3", '.', "4"},   // 3.6 rounds up
        {"8333", ',', "1,000E+04"}, // 9999.6 reaches 10000
        {"9999", '.', "1.200E+04"}, {"", ',', "0"},       {"1,5", ',', "0"}, {"abc", ',', "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(measurementMaximum(c.nominal, c.separator), c.maximum) << c.nominal;
}

// Only IR, with text IaI1, is recomputed, from 100 to 120; IS keeps its 75, and IT, whose text is
// not set here, reads 0.
TEST(MeasurementMaximum, NominalCurrentRewritesOnlyCurrentBoardMeasurements) {
    ConfigDocument doc(Variant::dorva2(), ',');
    doc.measurement.at("IR").field(col::measurement::text) = "IaI1 ";
    doc.measurement.at("IS").field(col::measurement::text) = "InB01 ";
    doc.measurement.at("IS").field(col::measurement::maximum) = "75";
    doc.analogOptions.nominalCurrent = "100";
    rewriteMeasurementMaximums(doc);
    EXPECT_EQ(doc.measurement.at("IR").field(col::measurement::maximum), "120");
    EXPECT_EQ(doc.measurement.at("IS").field(col::measurement::maximum), "75");
    EXPECT_EQ(doc.measurement.at("IT").field(col::measurement::maximum), "0");
}

TEST(ContrastSample, ImitatesTheDisplay) {
    // The label is clamped at 100%. The first value is 250 at 0 and 0 from 50 on. The second stays
    // 255 through 50, is 245 at 51 and 0 at 100.
    EXPECT_EQ(contrastSample(0), (ContrastSample{"0%", 250, 255}));
    EXPECT_EQ(contrastSample(50), (ContrastSample{"50%", 0, 255}));
    EXPECT_EQ(contrastSample(51), (ContrastSample{"51%", 0, 245}));
    EXPECT_EQ(contrastSample(100), (ContrastSample{"100%", 0, 0}));
    EXPECT_EQ(contrastSample(150), (ContrastSample{"100%", 0, 0}));
}

} // namespace
} // namespace dorva
