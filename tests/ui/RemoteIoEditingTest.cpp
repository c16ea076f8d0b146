// The remote pages worked as a user does: a remote output's type through its dialog, the detail
// views, and a remote input linked to another unit's file in the working folder.

#include "RemoteProgram.h"

#include "core/logic/PickerResults.h"
#include "ui/app/PageTableListView.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Each test runs once for each program variant that INSTANTIATE_TEST_SUITE_P supplies.
class RemoteOutputType : public ::testing::TestWithParam<const Variant*> {};

TEST_P(RemoteOutputType, ChangedInItsDialogResetsTheOldAssociationsAndUndoGivesThemBack) {
    RemoteProgram program(*GetParam());
    ConfigDocument& doc = program.doc();
    // Row 1 becomes a level output, so its group has level associations to reset later.
    doc.remoteOutputTypes.rows[1].field(col::remoteOutput::type) = "Nivel";
    const std::string code = digitalInputPicked(doc, "IdA03").code;
    // Every level association of group 1 now points at IdA03's code, so the reset below is
    // visible.
    for (RemoteEntry& entry : doc.remoteOutputAssociations(RemoteKind::Level, 1)) entry = {code, "0"};
    // Snapshot for the undo check at the end.
    const auto before = doc.remoteOutputAssociations(RemoteKind::Level, 1);

    // Selecting row 1 fills the associated-inputs list with one row for each level variable of
    // group B.
    program.view("ListViewTiposSalRed")->setCurrentIndex(program.view("ListViewTiposSalRed")->model()->index(1, 0));
    auto* title = program.main().findChild<QLabel*>("PanelEntAsoc");
    EXPECT_EQ(title->text(), "Entradas asociadas Grupo B");
    EXPECT_EQ(program.view("ListViewEntAsocRed")->model()->rowCount(),
              GetParam()->remoteLevelVariables);

    // editRow queues this work for the dialog that opens, then opens row 1 as a click would.
    program.editRow("ListViewTiposSalRed", 1, [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Tipo de la Variable: OnB");
        auto* types = dialog->findChild<QComboBox*>("ComboBoxTipoVarRed");
        EXPECT_EQ(types->currentText(), "Nivel");
        types->setCurrentIndex(types->findText("Analogica"));
        dialog->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    EXPECT_EQ(doc.remoteOutputTypes.at("OnB").field(col::remoteOutput::type), "Analogica");
    for (const RemoteEntry& entry : doc.remoteOutputAssociations(RemoteKind::Level, 1))
        EXPECT_EQ(entry, (RemoteEntry{std::string(kEmptyEquationCode), "2"}));
    EXPECT_EQ(program.view("ListViewEntAsocRed")->model()->rowCount(), 1);

    // Escape keeps the type.
    program.editRow("ListViewTiposSalRed", 1, [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(doc.remoteOutputTypes.at("OnB").field(col::remoteOutput::type), "Analogica");

    // One undo restores both the type and the associations, so the accepted edit is a single
    // history step and the cancelled dialog left none.
    program.main().session().history().undo();
    EXPECT_EQ(doc.remoteOutputTypes.at("OnB").field(col::remoteOutput::type), "Nivel");
    EXPECT_EQ(doc.remoteOutputAssociations(RemoteKind::Level, 1), before);
    EXPECT_EQ(program.view("ListViewEntAsocRed")->model()->rowCount(), GetParam()->remoteLevelVariables);
}

// The parameter's programName names each instance.
INSTANTIATE_TEST_SUITE_P(Programs, RemoteOutputType, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

class RemoteLinkDialog : public ::testing::TestWithParam<const Variant*> {};

TEST_P(RemoteLinkDialog, ListsTheOutputsOfTheWorkingFolderAndLinkingFillsTheDescriptions) {
    const Variant& variant = *GetParam();
    RemoteProgram program(variant);
    ConfigDocument& doc = program.doc();
    ASSERT_TRUE(QDir(program.dir.path()).mkdir("work"));
    // Candidate files are read from this folder, not from the program's own directory.
    program.main().commands().setWorkingFolder(program.path("work"));
    const QByteArray code = QByteArray::fromStdString(digitalInputPicked(doc, "IdA03").code);
    // Another unit of either program, a short file, a binary one and one outside the folder.
    const QByteArray unit = "[Salidas Remotas]\r\nOnA=\r\nOnB=Mando\r\nOnC=Nivel\r\n\r\n[Datos Red]\r\nLocation=NODO02\r\n\r\n"
                            "[Ent asoc mandos]\r\nOnB01=" + code + "\r\n\r\n[Alias Ent dig]\r\nIdA03=Bomba\r\n\r\n";
    program.put("nuevo.qx2", unit);
    program.put("viejo.qx2", QByteArray(unit).replace("NODO02", "NODO01"));
    program.put("corto.qx2", "[Salidas Remotas]\r\nOnA=Mando");
    // The explicit length keeps the embedded NUL bytes; without it QByteArray would stop at the
    // first NUL.
    program.put("binario.qx2", QByteArray("\0\xff\x80[Salidas Remotas\0\x01", 20));
    {
        // Written one level above "work", so it is outside the working folder; the block closes
        // the file before the dialog reads.
        QFile outside(program.path("fuera.qx2"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write(QByteArray(unit).replace("NODO02", "FUERA0"));
    }

    program.editRow("ListViewEntRemTipo", 2, [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Entrada InC");
        auto* commands = dialog->findChild<QTreeWidget*>("ListViewMandos");
        QStringList rows;
        for (int i = 0; i < commands->topLevelItemCount(); ++i)
            rows << commands->topLevelItem(i)->text(0) + "/" + commands->topLevelItem(i)->text(1) + "/" +
                        commands->topLevelItem(i)->text(2);
        // The command list has a blank first row, then each "Mando" output found as
        // location/output/file; the binary file and the one outside the folder add no row.
        EXPECT_EQ(rows, (QStringList{"//", "/OnA/corto.qx2", "NODO02/OnB/nuevo.qx2", "NODO01/OnB/viejo.qx2"}));
        EXPECT_EQ(dialog->findChild<QTreeWidget*>("ListViewNiveles")->topLevelItemCount(), 3);

        auto* types = dialog->findChild<QComboBox*>("ComboBoxTipoVarRed");
        auto* link = dialog->findChild<QPushButton*>("ButtonVinculo");
        // Linking is only possible once the type is Mando.
        EXPECT_FALSE(link->isEnabled());
        types->setCurrentIndex(types->findText("Mando"));
        // setCurrentIndex does not emit activated, so the signal is emitted here as a user's
        // choice would.
        emit types->activated(types->currentIndex());
        EXPECT_TRUE(link->isEnabled());
        // Clicking opens the link panel and changes the button's caption to "<< &Vínculo".
        link->click();
        EXPECT_EQ(link->text(), QStringLiteral("<< &Vínculo"));
        // Row 2 is OnB from nuevo.qx2.
        QTreeWidgetItem* row = commands->topLevelItem(2);
        // The click lands on the item's centre through the viewport, as a mouse would.
        QTest::mouseClick(commands->viewport(), Qt::LeftButton, {}, commands->visualItemRect(row).center());
        EXPECT_EQ(dialog->findChild<QLabel*>("PanelOrigen")->text(), "OnB");
        EXPECT_EQ(dialog->findChild<QLabel*>("PanelLocation")->text(), "NODO02");
        EXPECT_EQ(dialog->findChild<QLabel*>("PanelArchivo")->text(), "nuevo.qx2");
        auto* details = dialog->findChild<QTreeWidget*>("ListViewDetalles");
        ASSERT_GT(details->topLevelItemCount(), 0);
        // The detail joins OnB01's association in the file with its input, IdA03, and that input's
        // alias, Bomba.
        EXPECT_EQ(details->topLevelItem(0)->text(0), "OnB01");
        EXPECT_EQ(details->topLevelItem(0)->text(1), "IdA03");
        EXPECT_EQ(details->topLevelItem(0)->text(2), "Bomba");
        dialog->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    const Row& row = doc.remoteInputTypes.at("InC");
    // The first four fields store the type, the output, the location and the file.
    EXPECT_EQ(row.fields[0] + "|" + row.fields[1] + "|" + row.fields[2] + "|" + row.fields[3],
              "Mando|OnB|NODO02|nuevo.qx2");
    const auto& described = doc.remoteInputAliases(RemoteKind::Command, 2);
    // Each description is built as location-input-alias; entries with no association keep the
    // dashes, as "NODO02--" shows.
    EXPECT_EQ(described[0], (RemoteEntry{"NODO02-IdA03-Bomba", "0"}));
    EXPECT_EQ(described.size(), static_cast<std::size_t>(variant.remoteLevelVariables));
    if (described.size() > 1) {
        EXPECT_EQ(described[1].value, "NODO02--");
    }
    const auto& commands = program.main().session().workspace().pickLists().commands;
    // The linked input's commands now appear in the command pick list.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "InC01"), commands.end());
    EXPECT_EQ(program.main().findChild<QLabel*>("PanelTituloAlias")->text(),
              QStringLiteral("Descripción variables grupo C"));
    EXPECT_TRUE(program.messages.shown.empty());

    // A stored link naming a file outside the folder is not read: the link stays, no description.
    doc.remoteInputTypes.at("InD").fields = {"Mando", "OnB", "FUERA0", "../fuera.qx2", "2"};
    program.editRow("ListViewEntRemTipo", 3, [](QDialog* dialog) {
        dialog->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    EXPECT_EQ(doc.remoteInputTypes.at("InD").field(col::remoteInput::file), "../fuera.qx2");
    // With the file not read, no description is filled.
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Command, 3)[0].value, "");

    // The first undo reverts the InD accept, the second the InC link.
    program.main().session().history().undo();
    program.main().session().history().undo();
    EXPECT_EQ(doc.remoteInputTypes.at("InC").field(col::remoteInput::type), "");
    // InC's first alias returns to the empty text with value "2".
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Command, 2)[0], (RemoteEntry{"", "2"}));
}

INSTANTIATE_TEST_SUITE_P(Programs, RemoteLinkDialog, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
