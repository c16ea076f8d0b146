// The equation editor worked through its widgets in both programs: typed texts accepted in their
// canonical form or refused with their message and the faulty part selected, the tool buttons and
// the lists inserting at the caret, Aceptar following every change, the descriptions in the status
// bar and in the field's hint.

#include "ListDriving.h"
#include "ProgramFixture.h"

#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TMyComboBox.h"
#include "ui/platform/HelpTopics.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <tuple>

namespace dorva::ui::test {
namespace {

constexpr int kLedEquation = 150;

// Finds each widget by object name on every call, so one Editor stays usable for as long as the
// dialog it points to lives. Edit1 is the equation field and Button1 is Aceptar.
struct Editor {
    TFormEditorEcuaciones* dialog;
    QLineEdit* edit() const { return dialog->findChild<QLineEdit*>("Edit1"); }
    QPushButton* aceptar() const { return dialog->findChild<QPushButton*>("Button1"); }
    TMyComboBox* list(const char* name) const { return dialog->findChild<TMyComboBox*>(name); }
    void tool(const char* name) const { dialog->findChild<QToolButton*>(name)->click(); }
    // Reads the editor's own status bar. The tool buttons' hover descriptions go to the main
    // window's panel instead (see ToolButtonsCarryTheirHints).
    QString status() const { return dialog->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }
};

// A program with a KNT-21 in slot A and remote input A of type level.
struct EditorProgram : ProgramFixture {
    // The level type is written straight into the document after newDocument, so the remote pick
    // lists are rebuilt for the editor to offer and accept InA entries. The RemoteNotLevel case
    // relies on group B staying untyped.
    explicit EditorProgram(const Variant& variant) : ProgramFixture(variant) {
        FittedBoards boards;
        boards.set(BoardKind::Knt21, 0, true);
        newDocument(boards);
        doc().remoteInputTypes.rows[0].field(col::remoteInput::type) = "Nivel";
        workspace().rebuildRemotePickLists();
    }

    // Every edit call reuses this one dialog of the program's dialog set rather than building a
    // new editor.
    TFormEditorEcuaciones* editor() { return windows->dialogs().editorEcuaciones; }

    // Opens the editor on `given`, lets `work` act in it, then, unless it closed, presses Aceptar
    // when it is enabled and Cancelar otherwise.
    std::optional<PickedValue> edit(const std::string& given, const std::function<void(const Editor&)>& work,
                                    int equation = kLedEquation) {
        // The handler is registered before ask because ask blocks until the modal editor closes.
        // If work already closed the dialog, for example with Escape, no button is pressed.
        whenModal([this, work](QDialog*) {
            const Editor editor{this->editor()};
            work(editor);
            if (editor.dialog->isVisible())
                editor.dialog->findChild<QPushButton*>(editor.aceptar()->isEnabled() ? "Button1" : "Button2")->click();
        });
        // An empty optional means the editor was cancelled or closed. Otherwise it holds the
        // canonical text and its code.
        return editor()->ask(equation, given);
    }
};

// Types `text` key by key; letters beyond ASCII arrive as the text of a key the keyboard has no code for.
void typeText(QWidget* widget, const QString& text) {
    // ASCII characters go through keyClick. Any other character, such as the ñ in "ñIdA02", is
    // sent as the text of Key_unknown so the field still receives it.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One typed equation and what the editor must make of it. Accepted cases carry a text and a code
// with no message. Refused cases carry a message and the part the field selects, which is empty
// for syntax errors.
struct TypedCase {
    const char* name;
    const char* typed;
    const char* text;     // the canonical text handed back; nullptr: refused
    const char* code;     // the code handed back
    const char* message;  // the refusal's message
    const char* selected; // what the refusal selects in the field
};

// Builds 30 "IdA01 &" pairs plus a last operand, 61 tokens in all. It is typed when a case's typed
// text is nullptr.
std::string sixtyTokens() {
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "IdA01 & ";
    return text + "IdA01";
}

// The codes line up token by token. In BlanksCollapse, IdA01 gives 0,0,0, & gives 4,0,0 and IdA02
// gives 0,0,1, and every code ends in 7,0,0. That ending is all the Empty case yields. A refusal
// for an unknown or undefined resource selects from the faulty token to the end, so "IdZ01 #
// IdA02" is selected and the leading blanks before "xyz" are counted.
const TypedCase kTypedCases[] = {
    {"BlanksCollapse", "IdA01  &  IdA02 ", "IdA01 & IdA02 ", "0,0,0;4,0,0;0,0,1;7,0,0;", nullptr, ""},
    {"DelayDigitsJoinTheOperand", "TR 500 IdA01 ", "TR 500IdA01 ", "4,0,3;5,0,5;5,0,0;5,0,0;0,0,0;7,0,0;", nullptr, ""},
    {"Parenthesised", "! ( IdA01 # InA01 )", "! ( IdA01 # InA01 ) ", "4,0,2;6,0,1;0,0,0;4,0,1;3,0,0;6,0,2;7,0,0;",
     nullptr, ""},
    {"Empty", "", "", "7,0,0;", nullptr, ""},
    {"UnknownSlot", "IdA01 & IdZ01 # IdA02", nullptr, nullptr, "Cadena no reconocida en la ecuación ", "IdZ01 # IdA02"},
    {"LeadingBlanksCountedInSelection", "   IdA01 & xyz", nullptr, nullptr, "Cadena no reconocida en la ecuación ",
     "xyz"},
    {"AccentedLetterSelectedWhole", "IdA01 & ñIdA02", nullptr, nullptr, "Cadena no reconocida en la ecuación ",
     "ñIdA02"},
    {"LowerCase", "ida01", nullptr, nullptr, "Cadena no reconocida en la ecuación ", "ida01"},
    {"BoardNotFitted", "IdA01 # IdC03 & IdA02", nullptr, nullptr, "Uso de recurso no definido", "IdC03 & IdA02"},
    {"RemoteNotLevel", "InB01", nullptr, nullptr, "Uso de recurso no definido", "InB01"},
    {"DoubleNot", "! ! IdA01", nullptr, nullptr, "Error de sintaxis", ""},
    {"MissingOperator", "IdA01 IdA02", nullptr, nullptr, "Error de sintaxis", ""},
    {"DelayTooLong", "TR 67161IdA01", nullptr, nullptr, "Error de sintaxis", ""},
    {"TooManyTokens", nullptr, nullptr, nullptr, "Demasiados elementos configurados en la ecuacion", ""},
};

class TypedEquation : public ::testing::TestWithParam<std::tuple<const Variant*, TypedCase>> {};

// Types the text key by key and checks the field echoes it. It then presses Enter and records,
// while the editor is still open, whether Aceptar is enabled and what is selected.
TEST_P(TypedEquation, EnterAcceptsTheCanonicalFormOrRefusesWithTheFaultSelected) {
    const auto& [variant, c] = GetParam();
    EditorProgram program(*variant);
    const std::string typed = c.typed ? c.typed : sixtyTokens();
    QString selected;
    bool enabledAfterCheck = false;
    const auto result = program.edit("", [&](const Editor& editor) {
        typeText(editor.edit(), QString::fromStdString(typed));
        EXPECT_EQ(editor.edit()->text().toStdString(), typed);
        QTest::keyClick(editor.edit(), Qt::Key_Return);
        enabledAfterCheck = editor.aceptar()->isEnabled();
        selected = editor.edit()->selectedText();
        EXPECT_EQ(editor.edit()->text().toStdString(), typed) << "the field keeps what was typed";
        EXPECT_TRUE(editor.dialog->isVisible()) << "Enter in the field is not passed on";
    });
    // Aceptar after the check is enabled exactly for the cases that hand back a canonical text.
    EXPECT_EQ(enabledAfterCheck, c.text != nullptr);
    if (c.text) {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->text, c.text);
        EXPECT_EQ(result->code, c.code);
        EXPECT_TRUE(program.messages.shown.empty());
    } else {
        EXPECT_FALSE(result);
        ASSERT_EQ(program.messages.shown.size(), 1u);
        // A refusal shows a single message box titled "Error" with the error icon and only an OK
        // button.
        EXPECT_EQ(program.messages.shown[0], (Message{c.message, "Error", MessageIcon::Error, MessageButtons::Ok}));
        EXPECT_EQ(selected, QString::fromUtf8(c.selected));
    }
}

// Names each instance from the program name and the case name joined by "_".
std::string typedName(const ::testing::TestParamInfo<std::tuple<const Variant*, TypedCase>>& info) {
    return std::string(std::get<0>(info.param)->programName) + "_" + std::get<1>(info.param).name;
}

// Crosses both programs with the 14 typed cases, giving 28 test instances.
INSTANTIATE_TEST_SUITE_P(BothPrograms, TypedEquation,
                         ::testing::Combine(::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                                            ::testing::ValuesIn(kTypedCases)),
                         typedName);

// Aceptar starts disabled even though the given "IdA01 " is valid. The check button enables it, a
// typed blank disables it, Enter enables it again, and Borrar empties the field and disables it.
TEST(EquationEditor, AceptarFollowsTheCheckAndEveryChange) {
    EditorProgram program(Variant::dorva2());
    std::vector<bool> enabled;
    program.edit("IdA01 ", [&](const Editor& editor) {
        enabled.push_back(editor.aceptar()->isEnabled());
        editor.tool("ButtonACEPTAR");
        enabled.push_back(editor.aceptar()->isEnabled());
        QTest::keyClick(editor.edit(), Qt::Key_Space);
        enabled.push_back(editor.aceptar()->isEnabled());
        QTest::keyClick(editor.edit(), Qt::Key_Return);
        enabled.push_back(editor.aceptar()->isEnabled());
        editor.tool("ButtonBorrar");
        EXPECT_EQ(editor.edit()->text(), "");
        enabled.push_back(editor.aceptar()->isEnabled());
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true, false}));
}

// "IdA01 & IdA02 " has 14 characters, so the caret sits at 14 with nothing selected. Escape closes
// the editor, so the edit helper presses no button and nothing is returned even though the check
// had enabled Aceptar.
TEST(EquationEditor, OpensWithTheCaretAtTheEndAndCancelGivesNothing) {
    EditorProgram program(Variant::dorva1());
    int caret = -1;
    bool selection = true;
    const auto result = program.edit("IdA01 & IdA02 ", [&](const Editor& editor) {
        caret = editor.edit()->cursorPosition();
        selection = editor.edit()->hasSelectedText();
        EXPECT_EQ(editor.dialog->focusWidget(), editor.edit());
        editor.tool("ButtonACEPTAR");
        EXPECT_TRUE(editor.aceptar()->isEnabled());
        QTest::keyClick(editor.edit(), Qt::Key_Escape);
    });
    EXPECT_EQ(caret, 14);
    EXPECT_FALSE(selection);
    EXPECT_FALSE(result);
}

TEST(EquationEditor, RefusedWhenTheUnitHasNoRoomLeft) {
    struct Case {
        const char* name;
        std::function<void(Workspace&)> fill;
        const char* message;
    };
    // Each case fills one resource of the unit before the same valid "IdA01 & IdA02" is checked.
    // The case expects the matching message and Aceptar to stay disabled.
    const Case cases[] = {
        {"every function block taken",
         [](Workspace& ws) {
             // manyAnds is one operand followed by 29 "& operand" pairs. The loop compiles it
             // under a new owner while at least 29 blocks are free, and compiles a single-AND
             // equation otherwise, until no block is left.
             std::string manyAnds = "0,0,0;";
             for (int i = 0; i < 29; ++i)
                 manyAnds += "4,0,0;0,0,1;";
             for (int owner = 0; ws.interpreter().freeBlocks() > 0; ++owner)
                 ws.interpreter().compile(
                     ws.interpreter().freeBlocks() >= 29 ? manyAnds + "7,0,0;" : "0,0,0;4,0,0;0,0,1;7,0,0;", owner);
         },
         "Error de funciones"},
        {"every element place taken", [](Workspace& ws) { ws.checker().takeElements(0, kElementPlaces); },
         "Demasiados elementos configurados en la ecuacion"},
    };
    for (const Case& c : cases) {
        // A fresh program for each case keeps one case's filling from reaching the next.
        EditorProgram program(Variant::dorva2());
        c.fill(program.workspace());
        bool enabled = true;
        const auto result = program.edit("IdA01 & IdA02", [&](const Editor& editor) {
            editor.tool("ButtonACEPTAR");
            enabled = editor.aceptar()->isEnabled();
        });
        EXPECT_FALSE(enabled) << c.name;
        EXPECT_FALSE(result) << c.name;
        ASSERT_EQ(program.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(program.messages.shown[0].text, c.message) << c.name;
    }
}

TEST(EquationEditor, AnAcceptedEmptyEquationFreesItsElementPlaces) {
    EditorProgram program(Variant::dorva2());
    // The pool reference is taken once and read after both edits, since the session's workspace
    // stays the same across them.
    const ElementPool& pool = program.main().session().workspace().checker().pool();
    const auto booked = program.edit("IdA01 & IdA02 ", [](const Editor& editor) { editor.tool("ButtonACEPTAR"); });
    ASSERT_TRUE(booked);
    // The three tokens IdA01, & and IdA02 book three places under the equation number.
    EXPECT_EQ(pool.placesOf(kLedEquation), 3);
    const auto emptied = program.edit("IdA01 & IdA02 ", [](const Editor& editor) {
        editor.tool("ButtonBorrar");
        editor.tool("ButtonACEPTAR");
    });
    ASSERT_TRUE(emptied);
    // Borrar followed by the check accepts the empty equation. Its code is only the closing 7,0,0,
    // and all places booked for the equation are released.
    EXPECT_EQ(emptied->code, "7,0,0;");
    EXPECT_EQ(pool.placesOf(kLedEquation), 0);
}

TEST(EquationEditor, ToolButtonsAndListsInsertAtTheCaret) {
    EditorProgram program(Variant::dorva2());
    QStringList steps;
    const auto result = program.edit("", [&](const Editor& editor) {
        TMyComboBox* knt = editor.list("ComboBoxEntradasKNT");
        TMyComboBox* predefined = editor.list("ComboBoxEntradasPredefinidas");
        editor.tool("ButtonNOT");
        choose(predefined, "IfVU");
        choose(knt, "IdA02");
        // Choosing IdA02 in the KNT-21 list clears the IfVU chosen before in the predefined list.
        EXPECT_EQ(predefined->currentIndex(), -1) << "choosing in one list clears the others";
        // Enter in a list moves focus to Insertar. Enter there inserts "IdA02 " after the "! "
        // from ButtonNOT, clears the list and hands focus back to it.
        QTest::keyClick(knt, Qt::Key_Return);
        EXPECT_EQ(editor.dialog->focusWidget()->objectName(), "ButtonInsertar");
        QTest::keyClick(editor.dialog->focusWidget(), Qt::Key_Return);
        steps << editor.edit()->text();
        EXPECT_EQ(knt->currentIndex(), -1);
        EXPECT_EQ(editor.dialog->focusWidget(), knt);
        editor.tool("ButtonAND");
        editor.tool("ButtonTIMER");
        editor.tool("ToolButton1");
        editor.tool("ToolButton0");
        choose(predefined, "IfVU");
        editor.dialog->findChild<QPushButton*>("ButtonInsertar")->click();
        steps << editor.edit()->text();
        // Characters 8 and 9 of "! IdA02 & TR 10IfVU " are "& ". ButtonOR replaces that selection
        // with "# ".
        editor.edit()->setSelection(8, 2); // "& "
        editor.tool("ButtonOR");
        steps << editor.edit()->text();
        QTest::keyClick(editor.edit(), Qt::Key_Return);
    });
    EXPECT_EQ(steps, (QStringList{"! IdA02 ", "! IdA02 & TR 10IfVU ", "! IdA02 # TR 10IfVU "}));
    ASSERT_TRUE(result);
    // The code reads !, IdA02, #, TR, the digits 1 and 0, then IfVU as 1,0,1 before the closing
    // 7,0,0.
    EXPECT_EQ(result->code, "4,0,2;0,0,1;4,0,1;4,0,3;5,0,1;5,0,0;1,0,1;7,0,0;");
}

// What a button inserts after text typed without its closing blank still reads: a blank goes first.
struct InsertionCase {
    // One sequence of typing and inserting, and the field text the check must accept unchanged.
    // The cases start from typed text without its closing blank, such as "IdA01 & IdA02", after
    // which AND adds " & ".
    const char* name;
    std::vector<QString> steps; // "Button..." clicks a tool button, "+IdAnn" picks a KNT-21 input and
                                // inserts it, anything else is typed
    const char* text;           // the field's text then, read and accepted as it stands
    const char* code;
};

// TimerAfterATypedParenthesis ends with a typed ")" that has no blank after it. The text "( TR
// 5IdA01 )" is still accepted as it stands.
const InsertionCase kInsertionCases[] = {
    {"AndAfterATypedOperand", {"IdA01 & IdA02", "ButtonAND", "+IdA03"}, "IdA01 & IdA02 & IdA03 ",
     "0,0,0;4,0,0;0,0,1;4,0,0;0,0,2;7,0,0;"},
    {"OrAfterATypedOperand", {"IdA01", "ButtonOR", "+IdA02"}, "IdA01 # IdA02 ", "0,0,0;4,0,1;0,0,1;7,0,0;"},
    {"NotAfterATypedOperator", {"IdA01 &", "ButtonNOT", "+IdA02"}, "IdA01 & ! IdA02 ", "0,0,0;4,0,0;4,0,2;0,0,1;7,0,0;"},
    {"PickAfterATypedOperator", {"IdA01 #", "+IdA02"}, "IdA01 # IdA02 ", "0,0,0;4,0,1;0,0,1;7,0,0;"},
    {"DelayAfterATypedTimer", {"TR", "ToolButton1", "ToolButton0", "+IdA01"}, "TR 10IdA01 ",
     "4,0,3;5,0,1;5,0,0;0,0,0;7,0,0;"},
    {"TimerAfterATypedParenthesis", {"(", "ButtonTIMER", "ToolButton5", "+IdA01", ")"}, "( TR 5IdA01 )",
     "6,0,1;4,0,3;5,0,5;0,0,0;6,0,2;7,0,0;"},
};

class InsertedAfterTyping : public ::testing::TestWithParam<std::tuple<const Variant*, InsertionCase>> {};

TEST_P(InsertedAfterTyping, ReadsAsItStands) {
    const auto& [variant, c] = GetParam();
    EditorProgram program(*variant);
    QString shown;
    bool enabled = false;
    const auto result = program.edit("", [&](const Editor& editor) {
        for (const QString& step : c.steps) {
            // Tool buttons are clicked with the mouse, so a click lands wherever the field's caret
            // was left.
            if (step.startsWith("Button") || step.startsWith("ToolButton")) {
                QTest::mouseClick(editor.dialog->findChild<QToolButton*>(step), Qt::LeftButton);
            } else if (step.startsWith('+')) {
                choose(editor.list("ComboBoxEntradasKNT"), step.mid(1));
                QTest::mouseClick(editor.dialog->findChild<QPushButton*>("ButtonInsertar"), Qt::LeftButton);
                // After Insertar the field gets focus back and end(false) moves the caret to the
                // end without selecting. Without this, the next typed step would not go after the
                // insertion.
                editor.edit()->setFocus();
                editor.edit()->end(false);
            } else {
                typeText(editor.edit(), step);
            }
        }
        shown = editor.edit()->text();
        QTest::keyClick(editor.edit(), Qt::Key_Return);
        enabled = editor.aceptar()->isEnabled();
    });
    EXPECT_EQ(shown, c.text);
    EXPECT_TRUE(program.messages.shown.empty()) << program.messages.shown.front().text;
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->code, c.code);
}

// Crosses both programs with the six insertion cases, giving 12 instances.
INSTANTIATE_TEST_SUITE_P(BothPrograms, InsertedAfterTyping,
                         ::testing::Combine(::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                                            ::testing::ValuesIn(kInsertionCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)->programName) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST(EquationEditor, ToolButtonsCarryTheirHints) {
    EditorProgram program(Variant::dorva2());
    const Editor editor{program.editor()};
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ButtonAND", "AND", "Inserta la función AND"},
        {"ButtonTIMER", "Timer", "Inserta la función Timer"},
        {"ToolButton7", "7", "Inserta el número 7"},
        {"ButtonBorrar", "Borrar", "Limpia lo editado hasta el momento"},
        {"ButtonACEPTAR", "Acepta", "Acepta la ecuación chequeando errores"},
    };
    for (const auto& [name, tip, status] : cases) {
        auto* button = editor.dialog->findChild<QToolButton*>(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tip));
        // A synthetic enter event stands in for the mouse coming over the button. The description
        // then appears in panel 2 of the main window, not in the editor's status bar.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(button, &enter); // the mouse comes over the button
        EXPECT_EQ(program.main().panelText(2), QString::fromUtf8(status)) << name;
    }
}

struct ListsCase {
    const Variant* variant;
    // Counts include the empty first entry that every list starts with.
    int knt, knp, predefined, remote; // entries, the empty one included
};

TEST(EquationEditor, ListsFollowTheBoardsAndRemoteTypes) {
    for (const ListsCase& c :
         {ListsCase{&Variant::dorva2(), 25, 3, 21, 2}, ListsCase{&Variant::dorva1(), 25, 3, 20, 13}}) {
        EditorProgram program(*c.variant);
        FittedBoards& boards = program.doc().boards;
        // Adds a second KNT-21 in slot 1 and a KNP-23 in slot 2 directly in the document.
        // rebuildBoards makes the editor's lists reflect them.
        boards.set(BoardKind::Knt21, 1, true);
        boards.set(BoardKind::Knp23, 2, true);
        program.workspace().rebuildBoards();
        std::vector<int> counts;
        QStringList captions;
        program.edit("", [&](const Editor& editor) {
            for (const char* name : {"ComboBoxEntradasKNT", "ComboBoxEntradasKNP", "ComboBoxEntradasPredefinidas",
                                     "ComboBoxEntradasRemotas"}) {
                counts.push_back(editor.list(name)->count());
                EXPECT_EQ(editor.list(name)->itemText(0), "");
                EXPECT_EQ(editor.list(name)->currentIndex(), -1);
                // Adding 8 skips "ComboBox", so "ComboBoxEntradasKNT" is captioned by the label
                // "LabelEntradasKNT".
                captions << editor.dialog->findChild<QLabel*>(QString("Label") + (name + 8))->text();
            }
            EXPECT_EQ(editor.list("ComboBoxEntradasPredefinidas")->itemText(1), "IfMR");
        });
        EXPECT_EQ(counts, (std::vector<int>{c.knt, c.knp, c.predefined, c.remote})) << c.variant->programName;
        EXPECT_EQ(captions,
                  (QStringList{"Entradas KNT-21", "Entradas KNP-23", "Entradas Predefinidas", "Entradas Remotas"}));
    }
}

struct DescriptionCase {
    const Variant* variant;
    const char* list;
    const char* entry;
    const char* status;
};

TEST(EquationEditor, HighlightedEntriesAreDescribedBeforeAnythingIsChosen) {
    const DescriptionCase cases[] = {
        {&Variant::dorva2(), "ComboBoxEntradasKNT", "IdA03", "Puerta"},
        {&Variant::dorva2(), "ComboBoxEntradasKNT", "", ""},
        {&Variant::dorva2(), "ComboBoxEntradasPredefinidas", "IfLO", "Llave L/R en posición Local"},
        {&Variant::dorva2(), "ComboBoxEntradasRemotas", "InA01", "Remota A"},
        {&Variant::dorva1(), "ComboBoxEntradasRemotas", "InA07", "Variable 7"},
    };
    for (const DescriptionCase& c : cases) {
        EditorProgram program(*c.variant);
        // Descriptions are set before the editor opens so the highlighted entries have something
        // to show.
        program.doc().digitalInputs.at("IdA03").field(col::digitalInput::description) = "Puerta";
        auto& remote = program.doc().remoteInputAliases(RemoteKind::Level, 0);
        remote[0].value = "Remota A";
        // The seventh level alias is set only when the group has more than six. The Dorva1 case
        // reads it as InA07.
        if (remote.size() > 6) remote[6].value = "Variable 7";
        QString status;
        int chosen = 0;
        program.edit("", [&](const Editor& editor) {
            TMyComboBox* box = editor.list(c.list);
            QAbstractItemView* view = openList(box);
            // The highlight starts on row 1. Arrow keys then walk it to the entry's row, one Up
            // for the empty entry at row 0 and Downs for later rows, without choosing anything.
            view->setCurrentIndex(view->model()->index(1, 0));
            const int row = box->findText(c.entry);
            ASSERT_GE(row, 0);
            for (int r = 1; r > row; --r)
                QTest::keyClick(view, Qt::Key_Up);
            for (int r = 1; r < row; ++r)
                QTest::keyClick(view, Qt::Key_Down);
            status = editor.status();
            chosen = box->currentIndex();
            box->hidePopup();
        });
        EXPECT_EQ(status, QString::fromUtf8(c.status)) << c.variant->programName << " " << c.entry;
        // Moving the highlight in the open list describes the entry but leaves the box unchosen at
        // -1.
        EXPECT_EQ(chosen, -1);
    }
}

// The centre of the caret rectangle at the field's current cursor position.
QPoint caretAt(QLineEdit* edit) { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center(); }

TEST(EquationEditor, DoubleClickedWordsAreDescribedInTheHint) {
    EditorProgram program(Variant::dorva2());
    program.doc().digitalInputs.at("IdA01").field(col::digitalInput::description) = "Interruptor";
    // Character positions in the field's text.
    const std::pair<int, const char*> cases[] = {{4, "Tiempo de retardo: 500"},
                                                 {1, "Función lógica TIMER"},
                                                 {9, "Interruptor"},
                                                 {13, "Función lógica AND"},
                                                 {16, "No se conoce el elemento seleccionado"}};
    QStringList hints;
    QString afterMove = "not moved";
    program.edit("TR 500 IdA01 & xyz", [&](const Editor& editor) {
        QLineEdit* edit = editor.edit();
        for (const auto& [position, hint] : cases) {
            edit->setCursorPosition(position);
            const QPoint before = caretAt(edit);
            edit->setCursorPosition(position + 1);
            // Double-clicks midway between the carets before and after the character, that is, on
            // the character at that position.
            QTest::mouseDClick(edit, Qt::LeftButton, {}, (before + caretAt(edit)) / 2);
            hints << edit->toolTip();
        }
        // With the caret moved and the selection gone, a plain mouse move over the field empties
        // the hint.
        edit->setCursorPosition(0);
        EXPECT_FALSE(edit->hasSelectedText());
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        afterMove = edit->toolTip();
    });
    QStringList expected;
    for (const auto& c : cases)
        expected << QString::fromUtf8(c.second);
    EXPECT_EQ(hints, expected);
    EXPECT_EQ(afterMove, "");
}

TEST(EquationEditor, CaptionAndHelpTopic) {
    EditorProgram program(Variant::dorva2());
    EXPECT_EQ(program.editor()->windowTitle(), "Editor de Ecuaciones");
    // The editor is expected to be linked to help topic 10000.
    EXPECT_EQ(helpTopic(program.editor()), 10000);
    EXPECT_EQ(program.editor()->findChild<QPushButton*>("ButtonInsertar")->text(), "&Insertar");
    EXPECT_EQ(program.editor()->findChild<QPushButton*>("Button2")->text(), "Cancelar");
}

} // namespace
} // namespace dorva::ui::test
