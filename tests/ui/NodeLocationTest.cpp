// The node location typed on "Datos del nodo" under the display-text rule, one undoable step per
// accepted value, the text of the location dialog on New taken as typed, and dorva-cli new taking
// a location only where that dialog would.

#include "FieldTyping.h"
#include "ProgramFixture.h"

#include "core/fileformat/OpenConfiguration.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Tabs into the field as a user would, without typing.
void enter(QLineEdit* field) {
    reveal(field);
    EXPECT_TRUE(focusIn(field, Qt::TabFocusReason));
    QApplication::processEvents();
    EXPECT_TRUE(field->hasFocus());
}

struct LocationCase {
    const char* name;
    const char* typed;
    const char* stored;  // nullptr: refused, the value as before and the focus kept
    const char* message; // nullptr: none
};

const LocationCase kLocationCases[]{
    {"PaddedToSix", "BAY1", "BAY1  ", nullptr},
    {"SeventhCharacterNotTyped", "ABCDEFG", "ABCDEF", nullptr},
    {"InnerBlanksKept", " a b", " a b  ", nullptr},
    {"CharacterAbove126Refused", "Año", nullptr, "'ñ' : No es un caracter válido"},
};

struct LocationTyping {
    const Variant* variant;
    LocationCase typing;
};

class NodeLocation : public ::testing::TestWithParam<LocationTyping> {};

TEST_P(NodeLocation, TypedTextIsStoredPaddedAsOneStepOrRefused) {
    const LocationCase& c = GetParam().typing;
    ProgramFixture program(*GetParam().variant);
    program.newDocument();
    ASSERT_EQ(program.doc().location, "");
    // A value stored before, so undo has something to give back.
    auto* field = program.main().findChild<QLineEdit*>("EditLocation");
    ASSERT_NE(field, nullptr);
    typeAndLeave(field, "OLD");
    ASSERT_EQ(program.doc().location, "OLD   ");
    QUndoStack& history = program.main().session().history();
    const int steps = history.count();

    typeAndLeave(field, QString::fromUtf8(c.typed));
    if (c.message) {
        ASSERT_EQ(program.messages.shown.size(), 1u);
        EXPECT_EQ(program.messages.shown[0].text, c.message);
        EXPECT_EQ(program.messages.shown[0].title, "Advertencia");
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(program.doc().location, "OLD   ");
        EXPECT_EQ(history.count(), steps);
        return;
    }
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text().toStdString(), c.stored);
    EXPECT_EQ(program.doc().location, c.stored);
    EXPECT_EQ(history.count(), steps + 1);

    // Coming back shows the text without its trailing blanks, all of it selected.
    enter(field);
    const QString trimmed = QString::fromStdString(c.stored).remove(QRegularExpression(" +$"));
    EXPECT_EQ(field->text(), trimmed);
    EXPECT_EQ(field->selectedText(), trimmed);
    leaveField(field);
    EXPECT_EQ(history.count(), steps + 1); // leaving with the same value is no second step

    program.main().actions().deshacer->trigger();
    EXPECT_EQ(program.doc().location, "OLD   ");
    EXPECT_EQ(field->text(), "OLD   ");
}

std::vector<LocationTyping> locationTypings() {
    std::vector<LocationTyping> all;
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()})
        for (const LocationCase& c : kLocationCases)
            all.push_back({variant, c});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Typed, NodeLocation, ::testing::ValuesIn(locationTypings()), [](const auto& info) {
    return std::string(info.param.variant->programName) + "_" + info.param.typing.name;
});

class NewDocumentLocation : public ::testing::TestWithParam<const Variant*> {};

// The dialog's text becomes the location as typed; the rule pads it only once the field is left.
TEST_P(NewDocumentLocation, TakenAsTypedAndPaddedOnlyWhenTheFieldIsLeft) {
    ProgramFixture program(*GetParam());
    ProgramFixture::whenModal([](QDialog* location) {
        auto* typed = location->findChild<QLineEdit*>("EditLocationString");
        typed->clear();
        QTest::keyClicks(typed, "ab");
        ProgramFixture::whenModal(
            [](QDialog* resources) { resources->findChild<QPushButton*>("ButtonAceptar")->click(); });
        location->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    program.main().actions().nuevo->trigger();
    EXPECT_EQ(program.doc().location, "ab");
    auto* field = program.main().findChild<QLineEdit*>("EditLocation");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(program.main().session().history().count(), 0);

    // Enter leaves the field as Tab does.
    enter(field);
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(program.doc().location, "ab    ");
    EXPECT_EQ(field->text(), "ab    ");
    EXPECT_EQ(program.main().session().history().count(), 1);
    EXPECT_TRUE(program.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, NewDocumentLocation, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

struct GivenLocation {
    const char* name;
    const char* given;
    const char* dialogTakes; // what typing `given` into the dialog leaves in its field
    const char* refusal;     // nullptr: the command line takes it as given
};

const GivenLocation kGivenLocations[]{
    {"SixCharacters", "BAY-01", "BAY-01", nullptr},
    {"Blanks", " a b", " a b", nullptr},
    {"SevenCharacters", "BAY-012", "BAY-01", "El Location String admite como máximo 6 caracteres"},
    {"FarTooLong", "SUBESTACION NORTE", "SUBEST", "El Location String admite como máximo 6 caracteres"},
    {"CharacterAbove126", "Año", "Ao", "'ñ' : No es un caracter válido"},
};

class LocationGiven : public ::testing::TestWithParam<GivenLocation> {};

// One rule for both: the dialog stops typing where dorva-cli new refuses, with the rule's message.
TEST_P(LocationGiven, CommandLineTakesWhatTheDialogTakesAndRefusesTheRest) {
    const GivenLocation& c = GetParam();
    const QString given = QString::fromUtf8(c.given);
    ProgramFixture program;
    ProgramFixture::whenModal([&given](QDialog* location) {
        auto* field = location->findChild<QLineEdit*>("EditLocationString");
        field->clear();
        EXPECT_TRUE(focusIn(field));
        typeText(field, given);
        ProgramFixture::whenModal(
            [](QDialog* resources) { resources->findChild<QPushButton*>("ButtonAceptar")->click(); });
        location->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    program.main().actions().nuevo->trigger();
    EXPECT_EQ(program.doc().location, c.dialogTakes);

    const QString file = program.path("nuevo.qx2");
    QProcess cli;
    cli.start(DORVA_CLI, {"new", "--location", given, "-o", file});
    ASSERT_TRUE(cli.waitForFinished(20000));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    if (c.refusal) {
        EXPECT_EQ(cli.exitCode(), 2);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.refusal))) << err.toStdString();
        EXPECT_FALSE(QFile::exists(file));
        return;
    }
    EXPECT_EQ(cli.exitCode(), 0) << err.toStdString();
    ConfigDocument read(Variant::dorva2());
    ASSERT_EQ(openConfiguration(read, file.toStdString(), ReadFeedback{}).result, OpenResult::Opened);
    EXPECT_EQ(read.location, c.given);
}

INSTANTIATE_TEST_SUITE_P(Texts, LocationGiven, ::testing::ValuesIn(kGivenLocations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dorva::ui::test
