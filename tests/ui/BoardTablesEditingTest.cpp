// The board-built tables edited through their dialogs as a user does: typing into the fields,
// Enter, Aceptar and Cancelar; what reaches the row and the slot store, the messages, and undo.

#include "BoardProgram.h"
#include "FieldTyping.h"

#include "core/document/Identifiers.h"
#include "core/logic/fields/TickRounding.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Clicks the button with that object name. In these tests Button2 accepts and Button3 cancels.
void press(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

// One value typed into the monostable field and what should follow. A message of "tick" is a
// marker: the test only looks for the stored value inside the shown text.
struct TimeCase {
    const char* name;
    const char* typed;
    const char* stored;  // nullptr: the dialog stays open after Aceptar, refused
    const char* message; // nullptr: none
};

// "100" becomes "102" and "3000" becomes "2603" with a message. An empty field stores "0". "1,5"
// is refused with its message. "10000" is stored as "1004", far below what was typed, so not every
// typed digit reached the field.
const TimeCase kMonostableCases[]{
    {"RoundedToTheTick", "100", "102", nullptr},
    {"AboveOneByteOfTicks", "3000", "2603", "tick"},
    {"Empty", "", "0", nullptr},
    {"NotAnInteger", "1,5", nullptr, "Ingrese un número entero"},
    {"FifthDigitNotTyped", "10000", "1004", nullptr},
};

class MonostableField : public ::testing::TestWithParam<TimeCase> {};

TEST_P(MonostableField, TypedTimeReachesRowAndStoreOrIsRefused) {
    const TimeCase& c = GetParam();
    BoardProgram program;
    const std::string key = monostableKey(program.doc().variant(), 2, 1);
    bool stayedOpen = false;
    // The field starts at "0". After Aceptar, a dialog that is still visible means the value was
    // refused, and it is then cancelled.
    program.editRow("ListViewMonoestables", program.doc().monostables, key, [&](QDialog* dialog) {
        auto* field = dialog->findChild<QLineEdit*>("EditMonoestable");
        EXPECT_EQ(field->text(), "0");
        typeInto(field, c.typed);
        press(dialog, "Button2");
        stayedOpen = dialog->isVisible();
        if (stayedOpen) press(dialog, "Button3");
    });
    EXPECT_EQ(stayedOpen, c.stored == nullptr);
    // A refused value leaves the initial "0", which the row and the KNP store of slot 2 must both
    // hold.
    const std::string expected = c.stored ? c.stored : "0";
    EXPECT_EQ(program.doc().monostables.at(key).field(col::monostable::time), expected);
    EXPECT_EQ(program.doc().knpStore(2).monostableTimes[1], expected);
    if (!c.message) {
        EXPECT_TRUE(program.messages.shown.empty());
    } else {
        ASSERT_FALSE(program.messages.shown.empty());
        const std::string text = program.messages.shown.front().text;
        if (std::string(c.message) == "tick") {
            EXPECT_NE(text.find("2603"), std::string::npos) << text;
        } else if (std::string(c.message) != "clamp") {
            EXPECT_EQ(text, c.message);
        }
    }
    // A stored change is one step that undo takes back, store included.
    if (c.stored && std::string(c.stored) != "0") {
        program.main().session().history().undo();
        EXPECT_EQ(program.doc().monostables.at(key).field(col::monostable::time), "0");
        EXPECT_EQ(program.doc().knpStore(2).monostableTimes[1], "0");
    }
}

// Each case's name becomes its test name, so names must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(Typed, MonostableField, ::testing::ValuesIn(kMonostableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputFilter, EnterMovesOnThroughTheRuleAndBothTextsAreStored) {
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()}) {
        BoardProgram program(*variant);
        // One input of the KNP in slot 2 and one of the KNT in slot A are checked for each
        // variant.
        for (const std::string& key : {knpInputKey(*variant, 2, 1), kntInputKey(0, 11)}) {
            program.editRow("ListViewEntradasDigitales", program.doc().digitalInputs, key, [](QDialog* dialog) {
                auto* filter = dialog->findChild<QLineEdit*>("EditFiltro");
                auto* alias = dialog->findChild<QLineEdit*>("EditAlias");
                typeInto(filter, "1");
                // Enter applies the field's rule, turning "1" into "0", and moves on without
                // closing the dialog.
                QTest::keyClick(filter, Qt::Key_Return);
                EXPECT_EQ(filter->text(), "0");
                // Commas, quotes, semicolons and more than 40 characters show that the text is
                // stored unchanged, with nothing escaped or cut.
                typeInto(alias, QStringLiteral("Puerta ñ=,\"; de 40 caracteres o más, sin límite"));
                QTest::keyClick(alias, Qt::Key_Return);
                EXPECT_TRUE(dialog->isVisible());
                press(dialog, "Button2");
            });
            const Row& row = program.doc().digitalInputs.at(key);
            EXPECT_EQ(row.field(col::digitalInput::filterTime), "0") << key;
            EXPECT_EQ(row.field(col::digitalInput::description), "Puerta ñ=,\"; de 40 caracteres o más, sin límite");
        }
        EXPECT_EQ(program.doc().knpStore(2).inputs[1].description, "Puerta ñ=,\"; de 40 caracteres o más, sin límite");
        EXPECT_EQ(program.doc().stores.knt[0].inputs[11].description,
                  "Puerta ñ=,\"; de 40 caracteres o más, sin límite");
        // Rewriting "1" to "0" gives no message.
        EXPECT_TRUE(program.messages.shown.empty());
    }
}

TEST(DigitalOutputDefault, DoubleClickStepsTheItemAndATextNotInTheListIsRefused) {
    BoardProgram program;
    const std::string key = digitalOutputKey(1, 4);
    program.editRow("ListViewSalDigEcuValDef", program.doc().digitalOutputs, key, [&](QDialog* dialog) {
        auto* list = dialog->findChild<QComboBox*>("ComboBoxValDef");
        EXPECT_EQ(list->currentText(), "Abierto");
        QTest::mouseDClick(list->lineEdit(), Qt::LeftButton);
        EXPECT_EQ(list->currentText(), "Cerrado");
        QTest::mouseDClick(list->lineEdit(), Qt::LeftButton);
        EXPECT_EQ(list->currentText(), "Abierto");
        // setEditText bypasses the list's items, so the text is refused only at Aceptar, and the
        // dialog stays open.
        list->setEditText("Quizás");
        press(dialog, "Button2");
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(program.messages.shown.size(), 1u);
        EXPECT_EQ(program.messages.shown[0].text, "Valor no permitido");
        EXPECT_EQ(program.messages.shown[0].icon, MessageIcon::Information);
        list->setEditText("Cerrado");
        press(dialog, "Button2");
    });
    EXPECT_EQ(program.doc().digitalOutputs.at(key).field(col::digitalOutput::defaultValue), "Cerrado");
    EXPECT_EQ(program.doc().stores.kns[1].outputs[4].defaultValue, "Cerrado");
}

TEST(DigitalOutputDefault, LeavingTheListWithATextNotInItIsRefused) {
    BoardProgram program;
    const std::string key = digitalOutputKey(1, 4);
    program.editRow("ListViewSalDigEcuValDef", program.doc().digitalOutputs, key, [&](QDialog* dialog) {
        auto* list = dialog->findChild<QComboBox*>("ComboBoxValDef");
        // Typed as a user does: the keys go to the list, which has the focus.
        ASSERT_TRUE(focusIn(list));
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, "Quiz");
        QTest::keyClick(list, Qt::Key_Tab);
        // Lets events posted by the Tab run before the message and the focus are checked.
        QApplication::processEvents();
        EXPECT_EQ(program.messages.shown.size(), 1u);
        // The ternary avoids indexing an empty list, so a missing message fails the check instead
        // of crashing.
        EXPECT_EQ(program.messages.shown.empty() ? "" : program.messages.shown[0].text, "Valor no permitido");
        EXPECT_EQ(QApplication::focusWidget(), list);
        // An item's text leaves the list; Enter moves on like Tab.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, "Cerrado");
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), list);
        EXPECT_EQ(program.messages.shown.size(), 1u);
        press(dialog, "Button2");
    });
    EXPECT_EQ(program.doc().digitalOutputs.at(key).field(col::digitalOutput::defaultValue), "Cerrado");
}

TEST(AnalogInputAlias, AnyTextIsTakenAndCancelLeavesTheRow) {
    BoardProgram program;
    // Both passes share one program. Cancelling first leaves the empty alias in the row and in
    // store index 1. Accepting then stores the typed text in both.
    for (const auto& [button, expected] : {std::pair{"Button3", ""}, {"Button2", "Tensión barra 1/2"}}) {
        program.editRow("ListViewEntradasAnalogicas", program.doc().analogInputs, "IaI2", [button](QDialog* dialog) {
            EXPECT_EQ(dialog->findChild<QLabel*>("PanelTitulo")->text(), "Entrada KNCI IaI2");
            typeInto(dialog->findChild<QLineEdit*>("EditAlias"), QStringLiteral("Tensión barra 1/2"));
            press(dialog, button);
        });
        EXPECT_EQ(program.doc().analogInputs.at("IaI2").field(col::analogInput::alias), expected);
        EXPECT_EQ(program.doc().stores.analogInputAliases[1], expected);
    }
}

TEST(WearBoard, AceptarGivesThePickRememberedAndNothingTheFirstTime) {
    BoardProgram program;
    // The slot is preset to C in both the row and the store. Aceptar without a pick still clears
    // the store, so the dialog does not start from the remembered value.
    program.doc().wearBoard.at("KNP-23").field(col::wearBoard::letter) = "C";
    program.doc().stores.wearBoardSlot = "C";
    program.editRow("ListViewMemoriayCaptura", program.doc().wearBoard, "KNP-23",
                    [](QDialog* dialog) { press(dialog, "ButtonAceptar"); });
    EXPECT_EQ(program.doc().stores.wearBoardSlot, "");
    program.editRow("ListViewMemoriayCaptura", program.doc().wearBoard, "KNP-23", [](QDialog* dialog) {
        auto* list = dialog->findChild<QComboBox*>("ComboBoxIdentKNP");
        EXPECT_EQ(list->count(), 2); // the empty entry and slot C
        list->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction.
        // It is emitted here so the dialog takes the pick.
        emit list->activated(1);
        press(dialog, "ButtonAceptar");
    });
    EXPECT_EQ(program.doc().wearBoard.at("KNP-23").field(col::wearBoard::letter), "C");
    EXPECT_EQ(program.doc().stores.wearBoardSlot, "C");
}

} // namespace
} // namespace dorva::ui::test
