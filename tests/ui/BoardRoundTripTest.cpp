// One row of every board-built table edited through its dialog as a user does, a board removed so
// that rows turn faulty, the configuration saved: the file read back holds what the dialogs
// accepted, and the full check of that file (the command line's, in process and as the program)
// marks every row as the windows' state images show it.

#include "BoardProgram.h"
#include "EditorDriving.h"
#include "FieldTyping.h"
#include "ListDriving.h"

#include "core/document/Identifiers.h"
#include "core/fileformat/OpenConfiguration.h"
#include "ui/app/DocumentTableModel.h"
#include "ui/app/StateIcons.h"
#include "ui/document/TFormRecursos.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

#include <map>
#include <set>

namespace dorva::ui::test {
namespace {

void press(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

void clickOn(QDialog* dialog, const char* name) {
    auto* widget = dialog->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The state a list view's row shows, read from its image; -1 for an image that is no state's.
int shownState(const PageTableListView* view, int row) {
    const auto icon = qvariant_cast<QIcon>(view->model()->data(view->model()->index(row, 0), Qt::DecorationRole));
    for (int state = 0; state <= 5; ++state)
        if (icon.cacheKey() == StateIcons::icon(state).cacheKey()) return state;
    return -1;
}

QString keyOf(const PageTableListView* view, int row) {
    return view->model()->data(view->model()->index(row, 0), Qt::DisplayRole).toString();
}

// Unticks the KNT-21 of slot A in the resources dialog, from the menu, and accepts.
void removeKntOfSlotA(ProgramFixture& program) {
    ProgramFixture::whenModal([](QDialog* dialog) {
        auto* resources = qobject_cast<TFormRecursos*>(dialog);
        resources->findChild<QTabWidget*>("PageControlRecursos")->setCurrentIndex(0);
        QListWidget* list = resources->list(BoardKind::Knt21);
        EXPECT_TRUE(focusIn(list));
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Space);
        press(dialog, "ButtonAceptar");
    });
    program.main().actions().definir->trigger();
}

const std::set<TableId> kBoardTables{TableId::PowerOutputs,   TableId::Monostables,  TableId::WearBoard,
                                     TableId::DigitalInputs,  TableId::DigitalOutputs, TableId::AnalogInputs,
                                     TableId::AnalogOutputs};

class BoardRoundTrip : public ::testing::TestWithParam<const Variant*> {};

TEST_P(BoardRoundTrip, SavedFileHoldsTheEditsAndItsCheckAgreesWithTheStateImages) {
    const Variant& variant = *GetParam();
    BoardProgram program(variant);
    const ConfigDocument& doc = program.doc();
    const std::string power = powerOutputKey(variant, 2, 0);
    const std::string monostable = monostableKey(variant, 2, 1);
    const std::string knpInput = knpInputKey(variant, 2, 0);
    const std::string kntInput = kntInputKey(0, 3);
    const std::string output = digitalOutputKey(1, 4);
    const std::string analogOutput = analogOutputKey(1, 0);

    program.editRow("ListViewSalPotEcuyMando", doc.powerOutputs, power, [](QDialog* d) {
        typeInEditor("IdA01 & IdA02");
        clickOn(d, "StaticTextEcuacion");
        press(d, "ButtonAceptar");
    });
    program.editRow("ListViewMonoestables", doc.monostables, monostable, [](QDialog* d) {
        typeInto(d->findChild<QLineEdit*>("EditMonoestable"), "100");
        press(d, "Button2");
    });
    program.editRow("ListViewEntradasDigitales", doc.digitalInputs, knpInput, [](QDialog* d) {
        typeInto(d->findChild<QLineEdit*>("EditFiltro"), "999");
        QTest::keyClick(d->findChild<QLineEdit*>("EditFiltro"), Qt::Key_Return);
        typeText(d->findChild<QLineEdit*>("EditAlias"), QStringLiteral("Puerta señal"));
        press(d, "Button2");
    });
    program.editRow("ListViewEntradasDigitales", doc.digitalInputs, kntInput, [](QDialog* d) {
        typeInto(d->findChild<QLineEdit*>("EditFiltro"), "5");
        press(d, "Button2");
    });
    program.editRow("ListViewSalDigEcuValDef", doc.digitalOutputs, output, [](QDialog* d) {
        typeInEditor("IdA01");
        clickOn(d, "StaticTextEcuacion");
        QTest::mouseDClick(d->findChild<QComboBox*>("ComboBoxValDef")->lineEdit(), Qt::LeftButton);
        press(d, "Button2");
    });
    program.editRow("ListViewEntradasAnalogicas", doc.analogInputs, "IaI2", [](QDialog* d) {
        typeInto(d->findChild<QLineEdit*>("EditAlias"), QStringLiteral("Tensión barra"));
        press(d, "Button2");
    });
    // The analog output's row opens the analog input picker itself.
    program.editRow("ListViewSalidasAnalogicas", doc.analogOutputs, analogOutput, [](QDialog* picker) {
        choose(picker->findChild<TMyComboBox*>("ComboBoxEntradasKNCI"), "IaI1");
        press(picker, "ButtonAceptar");
    });
    if (variant.hasWearBoard) {
        program.editRow("ListViewMemoriayCaptura", doc.wearBoard, "KNP-23", [](QDialog* d) {
            auto* list = d->findChild<QComboBox*>("ComboBoxIdentKNP");
            EXPECT_TRUE(focusIn(list));
            // From no entry past the empty one to slot C.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            press(d, "ButtonAceptar");
        });
    }
    const int edits = variant.hasWearBoard ? 8 : 7;
    EXPECT_EQ(program.main().session().history().count(), edits);
    // One byte of ticks holds up to 254 of them, 255 in the first generation.
    const std::string longestFilter = &variant == &Variant::dorva1() ? "653" : "651";
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].text, "Solo se permiten valores entre 0 y " + longestFilter + " ms");
    EXPECT_EQ(doc.stores.knt[0].inputs[3].filterTime, "5");

    // The equations of the removed board's inputs turn faulty.
    removeKntOfSlotA(program);
    EXPECT_EQ(doc.digitalOutputs.at(output).icon, kStateError);
    EXPECT_EQ(doc.powerOutputs.at(power).icon, kStateError);

    const QString file = program.path("placas.qx2");
    program.files.answers.push_back(FileChoice{file, 1});
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardarComo->trigger();
    ASSERT_EQ(program.main().session().name(), toStd(file));

    Workspace read(variant, ',');
    ASSERT_EQ(openConfiguration(read.document(), toStd(file), {}, readHooks(read)).result, OpenResult::Opened);
    const ConfigDocument& back = read.document();
    const Row& powerRow = back.powerOutputs.at(power);
    EXPECT_EQ(powerRow.field(col::powerOutput::text), "IdA01 & IdA02 ");
    EXPECT_EQ(powerRow.field(col::powerOutput::code), doc.powerOutputs.at(power).field(col::powerOutput::code));
    EXPECT_EQ(back.monostables.at(monostable).field(col::monostable::time), "102");
    EXPECT_EQ(back.digitalInputs.at(knpInput).field(col::digitalInput::filterTime), longestFilter);
    EXPECT_EQ(back.digitalInputs.at(knpInput).field(col::digitalInput::description), "Puerta señal");
    // The removed board's inputs are gone with it, its store reset.
    EXPECT_FALSE(back.digitalInputs.find(kntInput));
    EXPECT_NE(doc.stores.knt[0].inputs[3].filterTime, "5");
    EXPECT_EQ(back.stores.knt[0].inputs[3].filterTime, doc.stores.knt[0].inputs[3].filterTime);
    const Row& outputRow = back.digitalOutputs.at(output);
    EXPECT_EQ(outputRow.field(col::digitalOutput::text), "IdA01 ");
    EXPECT_EQ(outputRow.field(col::digitalOutput::defaultValue), "Cerrado");
    EXPECT_EQ(back.analogInputs.at("IaI2").field(col::analogInput::alias), "Tensión barra");
    EXPECT_EQ(back.analogOutputs.at(analogOutput).field(col::analogOutput::text), "IaI1");
    EXPECT_EQ(back.stores.kna[1].inputCodes[0], doc.stores.kna[1].inputCodes[0]);
    if (variant.hasWearBoard) {
        EXPECT_EQ(back.stores.wearBoardSlot, "C");
        EXPECT_EQ(back.wearBoard.at("KNP-23").field(col::wearBoard::letter), "C");
    }

    // The full check of the saved file, row by row against what every list view of the window shows.
    read.checkTable(variant.tableCodes.all);
    std::set<std::string> faultyShown;
    int boardRowsCompared = 0;
    for (const PageTableListView* view : program.main().findChildren<PageTableListView*>()) {
        const Table* table = view->tableModel()->table();
        for (TableId id : kAllTables) {
            if (&tableOf(doc, id) != table) continue;
            const Table& checked = tableOf(back, id);
            ASSERT_EQ(checked.size(), table->size()) << toStd(view->objectName());
            for (int r = 0; r < view->model()->rowCount(); ++r) {
                const std::string key = toStd(keyOf(view, r));
                const int shown = shownState(view, r);
                EXPECT_EQ(shown, checked.at(key).icon) << toStd(view->objectName()) << " " << key;
                if (shown == kStateError) faultyShown.insert(key);
                if (kBoardTables.count(id)) ++boardRowsCompared;
            }
        }
    }
    // Power outputs, monostables, the KNP-23's two inputs, a KNS-22, the KNC-25, a KNA-24, the
    // wear-calculation board.
    EXPECT_EQ(boardRowsCompared, 8 + 4 + 2 + 12 + 3 + 6 + (variant.hasWearBoard ? 1 : 0));
    EXPECT_TRUE(faultyShown.count(output) && faultyShown.count(power));

    // The command line's check names exactly the faulty rows the window shows.
    QProcess cli;
    cli.start(DORVA_CLI, {"check", "--variant", toQ(variant.programName).right(1), file});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 1);
    std::set<std::string> faultyChecked;
    for (const QString& line : QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        faultyChecked.insert(toStd(line.section('\t', -1).trimmed()));
    EXPECT_EQ(faultyChecked, faultyShown);
}

INSTANTIATE_TEST_SUITE_P(Programs, BoardRoundTrip, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
