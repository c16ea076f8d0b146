// What the views show once New, Open or Close replaces the document, and once Deshacer or Rehacer
// changes it: the remote detail views, the remote entries the pickers offer, the wear-calculation
// board's pick and the state image of the timing contacts.

#include "ListDriving.h"
#include "ProgramFixture.h"

#include "core/document/Identifiers.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/logic/PickValidators.h"
#include "core/logic/Workspace.h"
#include "ui/app/PageTableListView.h"
#include "ui/app/StateIcons.h"
#include "ui/editing/TFormSeleccEntradasAnalogicas.h"
#include "ui/editing/TFormSeleccEntradasDigitales.h"
#include "ui/editing/TFormSeleccionMandos.h"

#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace dorva::ui::test {
namespace {

// Ticks or clears one slot of a board list in the resources dialog, opened by "Definir...", and accepts.
void setBoard(ProgramFixture& program, const char* list, int slot, Qt::CheckState state) {
    ProgramFixture::whenModal([list, slot, state](QDialog* resources) {
        resources->findChild<QListWidget*>(list)->item(slot)->setCheckState(state);
        resources->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    program.main().actions().definir->trigger();
}

class Replaced : public ::testing::TestWithParam<const Variant*> {
protected:
    // Writes a configuration of this program, prepared by `prepare`, and opens it through "Abrir".
    void open(const QString& name, const std::function<void(Workspace&)>& prepare) {
        Workspace prepared(*GetParam(), ',');
        prepare(prepared);
        const QString file = program.path(name);
        ASSERT_TRUE(saveTextLines(file.toStdString(), writeConfiguration(prepared.document(), false)));
        program.files.answers.push_back(FileChoice{file, 1});
        program.main().actions().abrir->trigger();
        ASSERT_EQ(program.main().session().name(), file.toStdString());
    }
    PageTableListView* view(const char* name) { return program.main().findChild<PageTableListView*>(name); }
    void select(const char* list, int row) { view(list)->setCurrentIndex(view(list)->model()->index(row, 0)); }
    // The rows a list view shows, each as its cells joined by "|".
    QStringList rowsOf(const char* name) {
        QAbstractItemModel* model = view(name)->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }
    QString title(const char* panel) { return program.main().findChild<QLabel*>(panel)->text(); }

    ProgramFixture program{*GetParam()};
};

void setType(Table& types, int group, const char* type) {
    types.rows.at(static_cast<std::size_t>(group)).field(0) = type;
}

// Document A describes the level input InA01; document B makes InA a command input described otherwise.
TEST_P(Replaced, RemoteInputDescriptionsFollowOpenCloseUndoAndRedo) {
    open("a.qx2", [](Workspace& ws) {
        setType(ws.document().remoteInputTypes, 0, "Nivel");
        ws.document().remoteInputAliases(RemoteKind::Level, 0)[0].value = "Alfa";
    });
    select("ListViewEntRemTipo", 0);
    ASSERT_EQ(rowsOf("ListViewEntRemDescripcion").value(0), "InA01|Alfa");

    open("b.qx2", [](Workspace& ws) {
        setType(ws.document().remoteInputTypes, 0, "Mando");
        ws.document().remoteInputAliases(RemoteKind::Command, 0)[0].value = "Beta";
    });
    // No remote input is selected in the new document, so none is described.
    EXPECT_TRUE(rowsOf("ListViewEntRemDescripcion").isEmpty());
    EXPECT_EQ(title("PanelTituloAlias"), QStringLiteral("Descripción variables"));
    select("ListViewEntRemTipo", 0);
    EXPECT_EQ(rowsOf("ListViewEntRemDescripcion").value(0), "InA01|Beta");

    // A description edited, undone and redone.
    ProgramFixture::whenModal([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("EditAlias")->setText("Gamma");
        dialog->findChild<QPushButton*>("Button2")->click();
    });
    view("ListViewEntRemDescripcion")->setCurrentIndex(view("ListViewEntRemDescripcion")->model()->index(0, 0));
    view("ListViewEntRemDescripcion")->editSelectedRow();
    ASSERT_EQ(rowsOf("ListViewEntRemDescripcion").value(0), "InA01|Gamma");
    program.main().actions().deshacer->trigger();
    EXPECT_EQ(rowsOf("ListViewEntRemDescripcion").value(0), "InA01|Beta");
    program.main().actions().rehacer->trigger();
    EXPECT_EQ(rowsOf("ListViewEntRemDescripcion").value(0), "InA01|Gamma");

    program.messages.answers.push_back(MessageAnswer::No); // not saved
    program.main().actions().cerrar->trigger();
    ASSERT_FALSE(program.main().session().isOpen());
    EXPECT_TRUE(rowsOf("ListViewEntRemDescripcion").isEmpty());
}

// Document A publishes the KNC-25 input IaI1 on OnA; document B publishes a level there, not yet set.
TEST_P(Replaced, RemoteOutputAssociationsFollowOpenAndNew) {
    open("a.qx2", [](Workspace& ws) {
        setType(ws.document().remoteOutputTypes, 0, "Analogica");
        ws.document().remoteOutputAssociations(RemoteKind::Analog, 0)[0].value = "0,0;2,0;";
    });
    select("ListViewTiposSalRed", 0);
    ASSERT_EQ(rowsOf("ListViewEntAsocRed"), QStringList{"OnA01|IaI1"});
    ASSERT_EQ(title("PanelEntAsoc"), "Entradas asociadas Grupo A");

    open("b.qx2", [](Workspace& ws) { setType(ws.document().remoteOutputTypes, 0, "Nivel"); });
    EXPECT_TRUE(rowsOf("ListViewEntAsocRed").isEmpty());
    EXPECT_EQ(title("PanelEntAsoc"), "Entradas asociadas");
    select("ListViewTiposSalRed", 0);
    EXPECT_EQ(rowsOf("ListViewEntAsocRed").value(0), "OnA01|");

    program.newDocument();
    EXPECT_TRUE(rowsOf("ListViewEntAsocRed").isEmpty());
    EXPECT_EQ(title("PanelEntAsoc"), "Entradas asociadas");
}

// The entries a picker's list offers, as it opens.
QStringList offered(const std::function<void()>& ask, const char* list) {
    QStringList entries;
    ProgramFixture::whenModal([&entries, list](QDialog* dialog) {
        auto* box = dialog->findChild<QComboBox*>(list);
        for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
        dialog->reject();
    });
    ask();
    return entries;
}

// Document A types a level, a command and an analog remote input; a new document types none.
TEST_P(Replaced, NewLeavesNoRemoteInputOfThePreviousDocumentToPick) {
    open("a.qx2", [](Workspace& ws) {
        setType(ws.document().remoteInputTypes, 0, "Nivel");
        setType(ws.document().remoteInputTypes, 1, "Mando");
        setType(ws.document().remoteInputTypes, 2, "Analogica");
    });
    const ProgramDialogs& d = program.windows->dialogs();
    const auto digital = [&d] { d.seleccEntradasDigitales->ask("", 15); };
    const auto analog = [&d] { d.seleccEntradasAnalogicas->ask("", 3); };
    const auto commands = [&d] { d.seleccionMandos->ask(""); };
    ASSERT_TRUE(offered(digital, "ComboBoxEntradasRemotas").contains("InA01"));
    ASSERT_TRUE(offered(analog, "ComboBoxEntradasRemotas").contains("InC01"));
    ASSERT_TRUE(offered(commands, "ComboBoxMandos").contains("InB01"));

    program.newDocument();
    EXPECT_EQ(offered(digital, "ComboBoxEntradasRemotas"), QStringList{""});
    EXPECT_EQ(offered(analog, "ComboBoxEntradasRemotas"), QStringList{""});
    EXPECT_EQ(offered(commands, "ComboBoxMandos"), QStringList{""});
    EXPECT_NE(readCommand(program.doc(), "InB01").result, kPickRead);
    EXPECT_NE(readDigitalInput(program.doc(), "InA01").result, kPickRead);
}

// The opening contact names IdA01 in both documents; only document A fits the KNT-21 board that
// has it. The closing contact is empty in A and names IdA02 in B.
TEST_P(Replaced, TimingContactsShowTheirCheckedStateAndInput) {
    auto* opening = program.main().findChild<QToolButton*>("ToolButtonMedTA");
    auto* closing = program.main().findChild<QToolButton*>("ToolButtonMedTC");
    ASSERT_TRUE(opening && closing);
    const auto setContact = [](ManoeuvreOptions& m, const char* text, const char* code) {
        m.contactText = text;
        m.contactCode = code;
    };
    const auto iconOf = [](const QToolButton* button) { return button->icon().cacheKey(); };
    open("a.qx2", [&](Workspace& ws) {
        ws.document().boards.set(BoardKind::Knt21, 0, true);
        ws.rebuildBoards();
        setContact(ws.document().opening, "IdA01 ", "0,0,0;7,0,0;");
    });
    EXPECT_EQ(iconOf(opening), StateIcons::icon(0).cacheKey());
    EXPECT_EQ(iconOf(closing), StateIcons::icon(2).cacheKey());
    EXPECT_EQ(program.main().findChild<QLabel*>("StaticTextContactoApertura")->text(), "IdA01 ");

    open("b.qx2", [&](Workspace& ws) {
        setContact(ws.document().opening, "IdA01 ", "0,0,0;7,0,0;");
        setContact(ws.document().closing, "IdA02 ", "0,0,1;7,0,0;");
    });
    EXPECT_EQ(iconOf(opening), StateIcons::icon(1).cacheKey());
    EXPECT_EQ(iconOf(closing), StateIcons::icon(1).cacheKey());
    EXPECT_EQ(program.main().findChild<QLabel*>("StaticTextContactoCierre")->text(), "IdA02 ");

    // Fitting the board makes both contacts usable; Deshacer takes the board away again.
    setBoard(program, "CheckListBoxKNT", 0, Qt::Checked);
    EXPECT_EQ(iconOf(opening), StateIcons::icon(0).cacheKey());
    EXPECT_EQ(iconOf(closing), StateIcons::icon(0).cacheKey());
    program.main().actions().deshacer->trigger();
    EXPECT_EQ(iconOf(opening), StateIcons::icon(1).cacheKey());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Replaced, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

// The wear-calculation board dialog (Dorva2 only) gives back its last pick on Aceptar without a new
// one, but never a pick of another document or of a board taken out since.
struct WearBoard : ProgramFixture {
    // Opens the dialog on the one row, picks `pick` unless null, and accepts; returns the row's letter.
    std::string accept(const char* pick, QStringList* entries = nullptr) {
        auto* rows = main().findChild<PageTableListView*>("ListViewMemoriayCaptura");
        rows->setCurrentIndex(rows->model()->index(0, 0));
        whenModal([pick, entries](QDialog* dialog) {
            auto* box = dialog->findChild<QComboBox*>("ComboBoxIdentKNP");
            if (entries)
                for (int i = 0; i < box->count(); ++i) *entries << box->itemText(i);
            if (pick) choose(box, pick);
            dialog->findChild<QPushButton*>("ButtonAceptar")->click();
        });
        rows->editSelectedRow();
        return doc().wearBoard.rows.at(0).field(col::wearBoard::letter);
    }
};

FittedBoards knpIn(std::initializer_list<int> positions) {
    FittedBoards boards;
    for (int slot : positions) boards.set(BoardKind::Knp23, slot, true);
    return boards;
}

TEST(WearBoardPick, NewForgetsThePickOfThePreviousDocument) {
    WearBoard program;
    program.newDocument(knpIn({1}));
    ASSERT_EQ(program.accept("B"), "B");
    ASSERT_EQ(program.accept(nullptr), "B"); // the pick is remembered within the document

    program.messages.answers.push_back(MessageAnswer::No);
    program.newDocument(knpIn({1}));
    QStringList entries;
    EXPECT_EQ(program.accept(nullptr, &entries), "");
    EXPECT_EQ(entries, (QStringList{"", "B"}));
}

TEST(WearBoardPick, RemovingThePickedBoardForgetsThePick) {
    WearBoard program;
    program.newDocument(knpIn({1, 2}));
    ASSERT_EQ(program.accept("B"), "B");
    setBoard(program, "CheckListBoxKNP", 1, Qt::Unchecked);
    ASSERT_FALSE(program.doc().boards.fitted(BoardKind::Knp23, 1));

    QStringList entries;
    EXPECT_EQ(program.accept(nullptr, &entries), "");
    EXPECT_EQ(entries, (QStringList{"", "C"}));
    // A pick whose board stays fitted stays with it.
    ASSERT_EQ(program.accept("C"), "C");
    setBoard(program, "CheckListBoxKNP", 0, Qt::Checked);
    ASSERT_TRUE(program.doc().boards.fitted(BoardKind::Knp23, 0));
    EXPECT_EQ(program.accept(nullptr), "C");
}

} // namespace
} // namespace dorva::ui::test
