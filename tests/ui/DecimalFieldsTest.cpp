// The decimal fields typed into as a user does: a point or a comma typed becomes the system's
// separator, which the windows show (here regional settings with a comma, and once with a point);
// the value is written back with two decimals, the partner's range label takes it as shown beside
// its fixed comma parts, and the saved file holds it with a point.

#include "FieldTyping.h"
#include "ProgramFixture.h"
#include "SystemLocale.h"

#include "core/fileformat/ConfigFile.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace dorva::ui::test {
namespace {

struct DecimalCase {
    const char* name;
    const char* field;
    const char* typed;
    const char* whileTyping; // the field's text before it is left
    const char* shown;       // after the rule ran
    const char* fileLine;    // the field's line in the saved file
    const char* label;       // the partner's range label, rewritten on acceptance; nullptr: refused
    const char* labelText;
    const char* message; // nullptr: none
};

const DecimalCase kDecimalCases[] = {
    {"InTypedWithAPoint", "EditIn", "0.5", "0,5", "0,50", "In=0.50", "LabelLimIcc", "KA (>0,50 .. 999,99)", nullptr},
    {"InHalfRoundsDown", "EditIn", "0,125", "0,125", "0,12", "In=0.12", "LabelLimIcc", "KA (>0,12 .. 999,99)", nullptr},
    {"IccTypedWithAComma", "EditIcc", "12,3", "12,3", "12,30", "Icc=12.30", "LabelLimIn", "KA (0,01 .. <12,30)",
     nullptr},
    {"DiscrepancySupWithAPoint", "EditUmbDiscSup", "0.99", "0,99", "0,99", "UmbDiscSup=0.99", "LabelLimUDInf",
     "x In  (0,01 .. <0,99)", nullptr},
    {"DiscrepancyInfNoWholePart", "EditUmbDiscInf", ".3", ",3", "0,30", "UmbDiscInf=0.30", "LabelLimUDSup",
     "x In  (>0,30 .. 0,99)", nullptr},
    {"IfIxInfWithAComma", "EditIfIxInf", "0,2", "0,2", "0,20", "IfIxInf=0.20", "LabelLimIfIxSup",
     "x In  (>0,20 .. 0,99)", nullptr},
    {"IfIxSupEmptyFilledIn", "EditIfIxSup", "", "", "0,41", "IfIxSup=0.41", nullptr, nullptr, nullptr},
    // Refused: shown rounded, the file keeps the default; the message names the partner as shown.
    {"InAboveIccRefused", "EditIn", "12", "12", "12,00", "In=0.40", nullptr, nullptr,
     "Ingrese un número mayor o igual que 0.01 \ny menor que 10,00"},
    {"IccAboveMaximumRefused", "EditIcc", "1000", "1000", "1000,00", "Icc=10.00", nullptr, nullptr,
     "Ingrese un número mayor que 0,40\ny menor o igual que 999.99"},
};

class DecimalFields : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalFields, ShowTheCommaAndSaveThePoint) {
    const DecimalCase& c = GetParam();
    const SystemLocale spanish(QLocale(QLocale::Spanish, QLocale::Spain));
    ProgramFixture program;
    program.newDocument();
    program.messages.shown.clear();
    auto* field = program.main().findChild<QLineEdit*>(c.field);
    ASSERT_NE(field, nullptr);
    const QString before = field->text();
    typeInto(field, c.typed);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.whileTyping));
    leaveField(field);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
    if (c.label) {
        EXPECT_EQ(program.main().findChild<QLabel*>(c.label)->text(), QString::fromUtf8(c.labelText));
    }
    if (c.message) {
        ASSERT_EQ(program.messages.shown.size(), 1u);
        EXPECT_EQ(program.messages.shown[0].text, c.message);
        // Save would refuse the field again: it gets its value back first.
        field->setText(before);
        leaveField(field);
    } else {
        EXPECT_TRUE(program.messages.shown.empty());
    }

    const QString file = program.path("decimales.qx2");
    program.files.answers.push_back(FileChoice{file, 1});
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardarComo->trigger();
    const auto lines = loadTextLines(file.toStdString());
    ASSERT_TRUE(lines);
    EXPECT_NE(std::find(lines->begin(), lines->end(), std::string(c.fileLine)), lines->end()) << c.fileLine;
}

INSTANTIATE_TEST_SUITE_P(Typed, DecimalFields, ::testing::ValuesIn(kDecimalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the system's separator is a point, a typed comma becomes a point and the field shows it;
// the label's fixed parts keep their comma.
TEST(DecimalFieldsWithAPoint, ShowThePointBesideTheLabelsComma) {
    const SystemLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramFixture program;
    program.newDocument();
    auto* field = program.main().findChild<QLineEdit*>("EditIn");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "0.40");
    typeInto(field, "0,5");
    EXPECT_EQ(field->text(), "0.5");
    leaveField(field);
    EXPECT_EQ(field->text(), "0.50");
    EXPECT_EQ(program.main().findChild<QLabel*>("LabelLimIcc")->text(), "KA (>0.50 .. 999,99)");
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_EQ(program.doc().decimalSeparator(), '.');
}

} // namespace
} // namespace dorva::ui::test
