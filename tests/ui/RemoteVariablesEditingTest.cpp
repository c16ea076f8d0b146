// The variables of the remote pages edited from their detail views as a user does: what the editor
// offers for a level association, the picker the first generation opens instead, and the check that
// follows every description and association dialog, accepted or not.

#include "ListDriving.h"
#include "RemoteProgram.h"

#include "core/document/Identifiers.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickerResults.h"
#include "ui/app/PageTableListView.h"
#include "ui/app/StateIcons.h"
#include "ui/editing/TFormEditorEcuaciones.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

void press(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

// What builds more than one input in the editor, and what builds one input, negated or not.
const char* const kCombining[]{"ButtonAND",           "ButtonOR",
                               "ButtonTIMER",         "ToolButton0",
                               "ToolButton1",         "ToolButton2",
                               "ToolButton3",         "ToolButton4",
                               "ToolButton5",         "ToolButton6",
                               "ToolButton7",         "ToolButton8",
                               "ToolButton9",         "ComboBoxEntradasRemotas",
                               "LabelEntradasRemotas"};
const char* const kSingleInput[]{
    "ButtonNOT", "ComboBoxEntradasKNT", "ComboBoxEntradasKNP", "ComboBoxEntradasPredefinidas",
    "Edit1",     "ButtonInsertar",      "ButtonBorrar",        "ButtonACEPTAR"};

void expectEnabled(QWidget* editor, const char* const* names, std::size_t count, bool enabled) {
    for (std::size_t i = 0; i < count; ++i) {
        auto* widget = editor->findChild<QWidget*>(names[i]);
        ASSERT_NE(widget, nullptr) << names[i];
        EXPECT_EQ(widget->isEnabled(), enabled) << names[i];
    }
}

// The level of OnC is edited in the editor on equation number 223 + 2, whose buttons and lists build
// only "! IdA03" or "IdA03"; Cancelar leaves the association, yet the check still judges it.
TEST(LevelAssociation, EditorBuildsOneLocalInputAndIsWholeAgainAfterwards) {
    RemoteProgram program(Variant::dorva2());
    ConfigDocument& doc = program.doc();
    Workspace& workspace = program.workspace();
    // A level remote input, so the remote list has an entry to withhold.
    doc.remoteInputTypes.at("InA").field(col::remoteInput::type) = "Nivel";
    workspace.rebuildRemotePickLists();
    doc.remoteOutputTypes.at("OnC").field(col::remoteOutput::type) = "Nivel";
    program.select("ListViewTiposSalRed", 2);
    ASSERT_EQ(program.view("ListViewEntAsocRed")->model()->rowCount(), 1);
    auto* editor = program.main().findChild<TFormEditorEcuaciones*>();
    const RemoteEntry unset{std::string(kEmptyEquationCode), "2"};

    for (const char* button : {"Button2", "Button1"}) { // Cancelar, then Aceptar
        program.editRow("ListViewEntAsocRed", 0, [button](QDialog* dialog) {
            ASSERT_EQ(dialog->objectName(), "TFormEditorEcuaciones");
            expectEnabled(dialog, kCombining, std::size(kCombining), false);
            expectEnabled(dialog, kSingleInput, std::size(kSingleInput), true);
            EXPECT_EQ(dialog->findChild<TMyComboBox*>("ComboBoxEntradasRemotas")->findText("InA01"), 1);
            dialog->findChild<QToolButton*>("ButtonNOT")->click();
            choose(dialog->findChild<TMyComboBox*>("ComboBoxEntradasKNT"), "IdA03");
            press(dialog, "ButtonInsertar");
            auto* edit = dialog->findChild<QLineEdit*>("Edit1");
            EXPECT_EQ(edit->text(), "! IdA03 ");
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_TRUE(dialog->findChild<QPushButton*>("Button1")->isEnabled());
            press(dialog, button);
        });
        expectEnabled(editor, kCombining, std::size(kCombining), true);
        if (button == std::string("Button2")) {
            EXPECT_EQ(doc.remoteOutputAssociations(RemoteKind::Level, 2)[0], unset);
            // The check after the dialog gives back the blocks the editor's own check took.
            EXPECT_EQ(workspace.interpreter().blocksOf(225), 0);
            EXPECT_EQ(program.steps(), 0);
        }
    }
    const RemoteEntry& level = doc.remoteOutputAssociations(RemoteKind::Level, 2)[0];
    EXPECT_EQ(decodeEquation(doc.variant(), level.value, {}), "! IdA03 ");
    EXPECT_EQ(level.state, "0");
    EXPECT_EQ(program.view("ListViewEntAsocRed")->model()->index(0, 1).data().toString().trimmed(), "! IdA03");
    EXPECT_EQ(program.iconOf("ListViewEntAsocRed", 0), StateIcons::icon(kStateCorrect).cacheKey());
    EXPECT_EQ(program.steps(), 1);

    program.main().actions().deshacer->trigger();
    EXPECT_EQ(doc.remoteOutputAssociations(RemoteKind::Level, 2)[0], unset);
    EXPECT_EQ(program.view("ListViewEntAsocRed")->model()->index(0, 1).data().toString(), "");
    EXPECT_TRUE(program.messages.shown.empty());
}

// The first generation publishes a local input for each of a level group's 12 variables, picked
// with the digital input picker (no remote inputs offered).
TEST(LevelAssociation, FirstGenerationPicksALocalInputPerVariable) {
    RemoteProgram program(Variant::dorva1());
    ConfigDocument& doc = program.doc();
    doc.remoteOutputTypes.at("OnC").field(col::remoteOutput::type) = "Nivel";
    program.select("ListViewTiposSalRed", 2);
    ASSERT_EQ(program.view("ListViewEntAsocRed")->model()->rowCount(), 12);
    program.editRow("ListViewEntAsocRed", 4, [](QDialog* dialog) {
        ASSERT_EQ(dialog->objectName(), "TFormSeleccEntradasDigitales");
        EXPECT_TRUE(dialog->findChild<TMyComboBox*>("ComboBoxEntradasKNT")->isEnabled());
        EXPECT_FALSE(dialog->findChild<TMyComboBox*>("ComboBoxEntradasRemotas")->isEnabled());
        choose(dialog->findChild<TMyComboBox*>("ComboBoxEntradasKNT"), "IdA03");
        press(dialog, "ButtonAceptar");
    });
    const auto& levels = doc.remoteOutputAssociations(RemoteKind::Level, 2);
    EXPECT_EQ(levels[4], (RemoteEntry{digitalInputPicked(doc, "IdA03").code, "0"}));
    EXPECT_EQ(levels[3], (RemoteEntry{std::string(kEmptyEquationCode), "2"}));
    EXPECT_EQ(program.view("ListViewEntAsocRed")->model()->index(4, 0).data().toString(), "OnC05");
    EXPECT_EQ(program.view("ListViewEntAsocRed")->model()->index(4, 1).data().toString().trimmed(), "IdA03");
    EXPECT_EQ(program.steps(), 1);
}

struct DescriptionCase {
    const Variant* variant;
    int position;       // the variable edited: its row in the description view
    const char* button; // Button2 Aceptar, Button3 Cancelar
    const char* typed;  // nullptr: nothing typed
    const char* stored;
};

class DescriptionEdit : public ::testing::TestWithParam<DescriptionCase> {};

// A description whose state is stale (present, yet marked not configured) shows the right state
// once its dialog is left, accepted or not; the view is rebuilt with the row selected again.
TEST_P(DescriptionEdit, CheckedAndSelectedAgainWhetherAcceptedOrNot) {
    const DescriptionCase& c = GetParam();
    RemoteProgram program(*c.variant);
    ConfigDocument& doc = program.doc();
    doc.remoteInputTypes.at("InB").field(col::remoteInput::type) = "Mando";
    doc.remoteInputAliases(RemoteKind::Command, 1)[static_cast<std::size_t>(c.position)] = {"Bomba", "2"};
    program.select("ListViewEntRemTipo", 1);
    ASSERT_EQ(program.iconOf("ListViewEntRemDescripcion", c.position), StateIcons::icon(kStateEmpty).cacheKey());
    const std::string key = remoteInputVariableKey(1, c.position);

    program.editRow("ListViewEntRemDescripcion", c.position, [&c, &key](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLabel*>("PanelTitulo")->text().toStdString(), "Entrada de Mando " + key);
        auto* alias = dialog->findChild<QLineEdit*>("EditAlias");
        EXPECT_EQ(alias->text(), "Bomba");
        if (c.typed) {
            alias->selectAll();
            QTest::keyClicks(alias, QString::fromUtf8(c.typed));
        }
        press(dialog, c.button);
    });
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Command, 1)[static_cast<std::size_t>(c.position)],
              (RemoteEntry{c.stored, "0"}));
    PageTableListView* view = program.view("ListViewEntRemDescripcion");
    EXPECT_EQ(view->model()->index(c.position, 0).data().toString().toStdString(), key);
    EXPECT_EQ(view->model()->index(c.position, 1).data().toString().toStdString(), c.stored);
    EXPECT_EQ(program.iconOf("ListViewEntRemDescripcion", c.position), StateIcons::icon(kStateCorrect).cacheKey());
    EXPECT_EQ(view->currentIndex().row(), c.position);

    // Leaving the dialog again with nothing changed, in a document whose states are right, is no step.
    const int steps = program.steps();
    program.editRow("ListViewEntRemDescripcion", c.position, [](QDialog* dialog) { press(dialog, "Button3"); });
    EXPECT_EQ(program.steps(), steps);
}

INSTANTIATE_TEST_SUITE_P(Programs, DescriptionEdit,
                         ::testing::Values(DescriptionCase{&Variant::dorva2(), 0, "Button3", nullptr, "Bomba"},
                                           DescriptionCase{&Variant::dorva2(), 0, "Button2", "Bomba 2", "Bomba 2"},
                                           DescriptionCase{&Variant::dorva1(), 4, "Button3", nullptr, "Bomba"},
                                           DescriptionCase{&Variant::dorva1(), 4, "Button2", "Bomba 2", "Bomba 2"}),
                         [](const auto& info) {
                             return std::string(info.param.variant->programName) +
                                    (info.param.button == std::string("Button2") ? "_Aceptar" : "_Cancelar");
                         });

} // namespace
} // namespace dorva::ui::test
