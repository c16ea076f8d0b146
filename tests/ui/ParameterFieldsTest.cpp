// The parameter fields typed into as a user does: what each rule leaves in the field, stores in the
// document, writes into the range labels and says; refusals keep the focus and store nothing.

#include "FieldTyping.h"
#include "ProgramFixture.h"

#include "core/editing/DocumentValue.h"
#include "ui/app/ConfigPage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// '#' stands for the document's decimal separator in the texts below.
QString withSeparator(const ConfigDocument& doc, const char* text) {
    return QString::fromUtf8(text).replace('#', QChar(doc.decimalSeparator()));
}

struct FieldCase {
    const char* name; // readable test name
    const char* field;
    ValueRef value;
    const char* typed;
    const char* shown;   // the field's text afterwards
    const char* stored;  // the value afterwards; nullptr: as before
    const char* message; // nullptr: none
    const char* label = nullptr;
    const char* labelText = nullptr;
};

class FieldRules : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, TypedTextLeavesFieldValueLabelAndMessage) {
    const FieldCase& c = GetParam();
    ProgramFixture program;
    program.newDocument();
    const std::string before = valueText(program.doc(), c.value);
    auto* field = program.main().findChild<QLineEdit*>(c.field);
    ASSERT_NE(field, nullptr);
    typeAndLeave(field, QString::fromUtf8(c.typed));

    const ConfigDocument& doc = program.doc();
    EXPECT_EQ(field->text(), withSeparator(doc, c.shown));
    EXPECT_EQ(QString::fromStdString(valueText(doc, c.value)),
              c.stored ? withSeparator(doc, c.stored) : QString::fromStdString(before));
    if (c.message) {
        ASSERT_EQ(program.messages.shown.size(), 1u);
        EXPECT_EQ(QString::fromStdString(program.messages.shown[0].text), withSeparator(doc, c.message));
        EXPECT_EQ(program.messages.shown[0].title, "Advertencia");
    } else {
        EXPECT_TRUE(program.messages.shown.empty());
    }
    // A refusal (no value stored although the text differs) keeps the focus in the field.
    const bool refused = !c.stored;
    EXPECT_EQ(field->hasFocus(), refused);
    if (c.label) {
        EXPECT_EQ(program.main().findChild<QLabel*>(c.label)->text(), withSeparator(doc, c.labelText));
    }
}

const FieldCase kFieldCases[] = {
    {"LightEmptyBecomesZero", "EditLuz", {ValueId::DisplayLight}, "", "0", "0", nullptr},
    {"LightNegativeRefused", "EditLuz", {ValueId::DisplayLight}, "-5", "-5", nullptr,
     "Ingrese un número entero entre 0 y 999"},
    {"LightWidthLimitsTyping", "EditLuz", {ValueId::DisplayLight}, "1234", "123", "123", nullptr},
    // Below the nominal current's range, so an emptied field is refused rather than set to 0.
    {"NominalCurrentEmptyRefused", "EditINom", {ValueId::NominalCurrent}, "", "", nullptr,
     "Ingresar un valor entre 1 y 9999"},
    {"NominalCurrentZeroRefused", "EditINom", {ValueId::NominalCurrent}, "0", "0", nullptr,
     "Ingresar un valor entre 1 y 9999"},
    {"WarningTimeAccepted", "EditTiempoAdv", {ValueId::MimicWarningTime}, "250", "250", "250", nullptr},
    {"NAtNccClamped", "EditNumberN", {ValueId::SupervisionN}, "30", "30", nullptr,
     "Ingrese un número entre 31 y 999999"},
    {"NAboveNccRewritesNccLabel", "EditNumberN", {ValueId::SupervisionN}, "31", "31", "31", nullptr, "LabelLimNcc",
     "(1 .. <31)"},
    {"NNotANumber", "EditNumberN", {ValueId::SupervisionN}, "3x", "3x", nullptr, "Ingrese un número entero"},
    {"InAboveIccRefused", "EditIn", {ValueId::SupervisionIn}, "12", "12#00", nullptr,
     "Ingrese un número mayor o igual que 0.01 \ny menor que 10#00"},
    {"InEmptyFilledBelowIcc", "EditIn", {ValueId::SupervisionIn}, "", "9#99", "9#99", nullptr},
    {"InRoundedToZeroRefused", "EditIn", {ValueId::SupervisionIn}, "0.005", "0#00", nullptr,
     "Ingrese un número mayor o igual que 0.01 \ny menor que 10#00"},
    {"InHalfRoundsDown", "EditIn", {ValueId::SupervisionIn}, "0,125", "0#12", "0#12", nullptr, "LabelLimIcc",
     "KA (>0#12 .. 999,99)"},
    {"UdSupOneRefused", "EditUmbDiscSup", {ValueId::SupervisionUmbDiscSup}, "1", "1#00", nullptr,
     "Ingrese un número mayor que 0#40\ny menor o igual que 0.99"},
    {"UdSupAcceptedRewritesInfLabel", "EditUmbDiscSup", {ValueId::SupervisionUmbDiscSup}, "0.99", "0#99", "0#99",
     nullptr, "LabelLimUDInf", "x In  (0,01 .. <0#99)"},
    {"IfIxSupBelowInfRefused", "EditIfIxSup", {ValueId::IfIxUpper}, "0.3", "0#30", nullptr,
     "Ingrese un número mayor que 0#40\ny menor o igual que 0.99"},
    {"CoilFilterRoundedToTicks", "EditNumberFiltroBobina", {ValueId::CoilFilterTime}, "999", "1004", "1004", nullptr},
    {"ButtonRepeatCappedQuietly", "EditPulsadores", {ValueId::DisplayButtonRepeat}, "999", "984", "984", nullptr},
    {"TimeLimitRewritesTaMaxLabel", "EditTLimiteApertura", {ValueId::ManoeuvreTimeLimit, 0}, "1001", "1000", "1000",
     nullptr, "LabelLimTAmax", "ms (0 .. 1000)"},
    {"TaMaxAboveLimitClamped", "EditTAmax", {ValueId::SupervisionTaMax}, "1600", "1600", nullptr,
     "Ingrese un número entre 0 y 1500"},
    {"DiscrepancyTimeNotANumber", "EditTmDisc", {ValueId::SupervisionTmDisc}, "1a", "1a", nullptr,
     "Ingrese un número entero"},
    {"AliasPaddedToWidth", "EditAlias", {ValueId::SupervisionAlias}, "ab", "ab      ", "ab      ", nullptr},
    {"MimicTitlePadded", "EditTituloMimico", {ValueId::MimicTitle}, "Linea 1", "Linea 1             ",
     "Linea 1             ", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Typed, FieldRules, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tick rounding keeps what the unit's counter holds: one byte keeps 254 ticks in one program
// and 255 in the other, and the notice names what was kept.
TEST(FieldRules, CoilFilterCapFollowsTheProgram) {
    for (const auto& [variant, kept] : {std::pair{&Variant::dorva2(), "5206"}, std::pair{&Variant::dorva1(), "5226"}}) {
        ProgramFixture program(*variant);
        program.newDocument();
        auto* field = program.main().findChild<QLineEdit*>("EditNumberFiltroBobina");
        typeAndLeave(field, "9999");
        EXPECT_EQ(field->text().toStdString(), kept);
        EXPECT_EQ(program.doc().coilFilterTime, kept);
        ASSERT_EQ(program.messages.shown.size(), 1u);
        EXPECT_EQ(program.messages.shown[0].text, std::string("Solo se permiten valores entre 0 y ") + kept + " ms");
    }
}

// Leaving a refused text again is refused again: the rule runs on every exit, not only on change.
TEST(FieldRules, RefusedTextIsRefusedOnEverySecondExit) {
    ProgramFixture program;
    program.newDocument();
    auto* field = program.main().findChild<QLineEdit*>("EditIn");
    typeAndLeave(field, "12");
    leaveField(field);
    EXPECT_EQ(program.messages.shown.size(), 2u);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_NE(program.doc().supervision.in, withSeparator(program.doc(), "12#00").toStdString());
}

// Save runs the rule of the field being typed in first: a refusal stops it before any question,
// an accepted text is stored before the file is asked for.
TEST(FieldRules, SaveCommitsTheFocusedFieldFirst) {
    ProgramFixture program;
    program.newDocument();
    auto* field = program.main().findChild<QLineEdit*>("EditTiempoMenu");
    // Answers the save options only once Save goes on.
    ProgramFixture::acceptSaveOptions();
    typeInto(field, "1x");
    program.main().actions().guardar->trigger();
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].text, "Ingrese un número entero entre 0 y 999");
    EXPECT_TRUE(program.files.requests.empty());

    typeInto(field, "77");
    program.main().actions().guardar->trigger(); // the file dialog is cancelled
    EXPECT_EQ(program.doc().display.menuTime, "77");
    EXPECT_EQ(program.files.requests.size(), 1u);
}

// An accepted value is one step of the history, a refusal none; undo and redo show it in the field.
TEST(FieldRules, AcceptedValueIsOneUndoableStepAndARefusalNone) {
    ProgramFixture program;
    program.newDocument();
    QUndoStack& history = program.main().session().history();
    auto* field = program.main().findChild<QLineEdit*>("EditLuz");
    const int steps = history.count();
    typeAndLeave(field, "-5");
    EXPECT_EQ(history.count(), steps);
    typeAndLeave(field, "30");
    EXPECT_EQ(history.count(), steps + 1);
    EXPECT_EQ(program.doc().display.light, "30");

    program.main().actions().deshacer->trigger();
    EXPECT_EQ(program.doc().display.light, "60");
    EXPECT_EQ(field->text(), "60");
    program.main().actions().rehacer->trigger();
    EXPECT_EQ(program.doc().display.light, "30");
    EXPECT_EQ(field->text(), "30");
}

// Undo, like Save, first runs the rule of the field being typed in and stops on a refusal.
TEST(FieldRules, UndoStopsOnARefusedFocusedField) {
    ProgramFixture program;
    program.newDocument();
    auto* light = program.main().findChild<QLineEdit*>("EditLuz");
    typeAndLeave(light, "30");
    auto* warning = program.main().findChild<QLineEdit*>("EditTiempoAdv");
    typeInto(warning, "-1");
    program.main().actions().deshacer->trigger();
    EXPECT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.doc().display.light, "30");
}

// Values set by the program are shown whole, whatever the field's width for typing.
TEST(FieldRules, WidthDoesNotCutTextsTheProgramSets) {
    ProgramFixture program;
    program.newDocument();
    program.doc().display.light = "12345";
    program.main().findChild<ConfigPage*>("PanelOpciones")->reload();
    EXPECT_EQ(program.main().findChild<QLineEdit*>("EditLuz")->text(), "12345");
}

TEST(FieldRules, TypedPointOrCommaBecomesTheSeparator) {
    ProgramFixture program;
    program.newDocument();
    auto* field = program.main().findChild<QLineEdit*>("EditIcc");
    for (const char* typed : {"5.5", "5,5"}) {
        typeInto(field, typed);
        EXPECT_EQ(field->text(), withSeparator(program.doc(), "5#5")) << typed;
    }
}

TEST(FieldRules, ContrastStepsWithItsSample) {
    ProgramFixture program;
    program.newDocument();
    auto* contrast = program.main().findChild<QSpinBox*>("UpDownContraste");
    auto* sample = program.main().findChild<QLabel*>("StaticTextContraste");
    const struct {
        int position;
        int text;
        int background;
    } cases[] = {{0, 250, 255}, {50, 0, 255}, {51, 0, 245}, {100, 0, 0}};
    for (const auto& c : cases) {
        contrast->setValue(c.position);
        EXPECT_EQ(program.doc().display.contrast, c.position);
        EXPECT_EQ(sample->text(), QString::number(c.position) + "%");
        EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(c.text, c.text, c.text));
        EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(c.background, c.background, c.background));
    }
}

TEST(FieldRules, DefaultMenuStoresTheChosenOrNoIndex) {
    ProgramFixture program;
    program.newDocument();
    auto* menu = program.main().findChild<QComboBox*>("ComboBoxMenuDefecto");
    reveal(menu);
    menu->setCurrentIndex(2);
    emit menu->activated(2);
    EXPECT_EQ(program.doc().display.defaultMenu, 2);
    EXPECT_TRUE(focusIn(menu->lineEdit()));
    menu->lineEdit()->selectAll();
    QTest::keyClicks(menu->lineEdit(), "Otro");
    QTest::keyClick(menu->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(program.doc().display.defaultMenu, -1);
}

} // namespace
} // namespace dorva::ui::test
