// The power-output dialog worked from its table row as a user does: the equation typed in the
// editor opened from its label, a remote command picked, Aceptar or Cancelar; what reaches the row,
// the store the file is written from, the function blocks of the output's equation number, and undo.

#include "ListDriving.h"
#include "ProgramFixture.h"

#include "core/document/Identifiers.h"
#include "core/fileformat/ConfigWriter.h"
#include "ui/app/PageTableListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

struct PowerOutputCase {
    const Variant* variant;
    const char* key;     // output 2B of the KNP-23 board in slot C
    int equationNumber;  // whose function blocks the typed AND takes
    const char* command; // InB01's command code
};

class PowerOutputDialog : public ::testing::TestWithParam<PowerOutputCase> {};

void press(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

// A click on the dialog's equation label; the editor takes `typed`, checks it with Enter and accepts.
void typeEquation(QDialog* dialog, const QString& typed) {
    ProgramFixture::whenModal([typed](QDialog* editor) {
        auto* edit = editor->findChild<QLineEdit*>("Edit1");
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(editor->findChild<QPushButton*>("Button1")->isEnabled()) << typed.toStdString();
        press(editor, "Button1");
    });
    QTest::mouseClick(dialog->findChild<QLabel*>("StaticTextEcuacion"), Qt::LeftButton);
}

// A click on the dialog's command label; `command` is chosen in the picker's list and accepted.
void pickCommand(QDialog* dialog, const QString& command) {
    ProgramFixture::whenModal([command](QDialog* picker) {
        choose(picker->findChild<TMyComboBox*>("ComboBoxMandos"), command);
        press(picker, "ButtonAceptar");
    });
    QTest::mouseClick(dialog->findChild<QLabel*>("StaticTextMando"), Qt::LeftButton);
}

bool fileHolds(const ConfigDocument& doc, const std::string& line) {
    const Lines lines = writeConfiguration(doc, false);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_P(PowerOutputDialog, EquationAndCommandReachRowStoreAndFileAndUndoTakesThemBack) {
    const PowerOutputCase& c = GetParam();
    ProgramFixture program(*c.variant);
    FittedBoards boards;
    boards.set(BoardKind::Knt21, 0, true);
    boards.set(BoardKind::Knp23, 2, true);
    program.newDocument(boards);
    ConfigDocument& doc = program.doc();
    Workspace& workspace = program.workspace();
    // A remote input of type command, so that the picker offers its first variable.
    doc.remoteInputTypes.at("InB").field(col::remoteInput::type) = "Mando";
    workspace.rebuildRemotePickLists();
    const Row empty = doc.powerOutputs.at(c.key);
    const auto& rows = doc.powerOutputs.rows;
    const int position = static_cast<int>(
        std::find_if(rows.begin(), rows.end(), [&c](const Row& r) { return r.key == c.key; }) - rows.begin());
    auto* view = program.main().findChild<PageTableListView*>("ListViewSalPotEcuyMando");
    const int steps = program.main().session().history().count();

    // Opened with Enter on the row, Cancelar writes nothing, though the editor was accepted.
    auto open = [&](std::function<void(QDialog*)> work) {
        view->setCurrentIndex(view->model()->index(position, 0));
        ProgramFixture::whenModal(std::move(work));
        QTest::keyClick(view, Qt::Key_Return);
    };
    open([](QDialog* dialog) {
        typeEquation(dialog, "IdA01 # IdA02");
        press(dialog, "ButtonCancelar");
    });
    EXPECT_EQ(doc.powerOutputs.at(c.key), empty);
    EXPECT_EQ(program.main().session().history().count(), steps);

    open([&c](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLabel*>("PanelTitulo")->text(),
                  QStringLiteral("Configuración de la salida ") + c.key);
        EXPECT_EQ(dialog->findChild<QLabel*>("StaticTextEcuacion")->text(), "");
        EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QPushButton*>("ButtonAceptar"));
        for (const char* label : {"StaticTextEcuacion", "StaticTextMando"})
            EXPECT_EQ(dialog->findChild<QLabel*>(label)->cursor().shape(), Qt::PointingHandCursor) << label;
        typeEquation(dialog, "IdA01 & IdA02");
        pickCommand(dialog, "InB01");
        EXPECT_EQ(dialog->findChild<QLabel*>("StaticTextEcuacion")->text(), "IdA01 & IdA02 ");
        EXPECT_EQ(dialog->findChild<QLabel*>("StaticTextMando")->text(), "InB01 ");
        press(dialog, "ButtonAceptar");
    });
    const Row& row = doc.powerOutputs.at(c.key);
    EXPECT_EQ(row.field(col::powerOutput::text), "IdA01 & IdA02 ");
    EXPECT_EQ(row.field(col::powerOutput::commandText), "InB01 ");
    EXPECT_EQ(row.field(col::powerOutput::commandCode), c.command);
    const std::string code = row.field(col::powerOutput::code);
    EXPECT_NE(code, empty.field(col::powerOutput::code));
    EXPECT_EQ(row.icon, kStateCorrect);
    EXPECT_EQ(workspace.interpreter().blocksOf(c.equationNumber), 1);
    // The first generation keeps these in the rows themselves; either way the file holds them.
    if (c.variant->knpPerSlot) {
        EXPECT_EQ(doc.knpStore(2).outputs[3], (PowerOutputEntry{code, c.command}));
    }
    EXPECT_TRUE(fileHolds(doc, std::string(c.key) + "=" + code));
    EXPECT_TRUE(fileHolds(doc, std::string(c.key) + "=" + c.command));
    EXPECT_EQ(program.main().session().history().count(), steps + 1);

    program.main().actions().deshacer->trigger();
    EXPECT_EQ(doc.powerOutputs.at(c.key), empty);
    EXPECT_EQ(workspace.interpreter().blocksOf(c.equationNumber), 0);
    if (c.variant->knpPerSlot) {
        EXPECT_EQ(doc.knpStore(2).outputs[3],
                  (PowerOutputEntry{empty.field(col::powerOutput::code), empty.field(col::powerOutput::commandCode)}));
    }
    EXPECT_TRUE(fileHolds(doc, std::string(c.key) + "=" + empty.field(col::powerOutput::code)));
    EXPECT_TRUE(program.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, PowerOutputDialog,
                         ::testing::Values(PowerOutputCase{&Variant::dorva2(), "OdSC2B", 19, "1,0;25,0;"},
                                           PowerOutputCase{&Variant::dorva1(), "OdS2B", 3, "1,0;20,0;"}),
                         [](const auto& info) { return std::string(info.param.variant->programName); });

} // namespace
} // namespace dorva::ui::test
