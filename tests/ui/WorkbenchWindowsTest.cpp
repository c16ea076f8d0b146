// The logic tools of the Herramientas menu, worked as a user: the windows follow every edit, undo
// and redo, and a double-click on a row opens its page with the row selected. Also the xref and
// lint commands run as programs.

#include "LedEdits.h"
#include "ProgramFixture.h"

#include "core/document/Identifiers.h"
#include "core/editing/DocumentEdit.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/logic/EquationParser.h"
#include "core/logic/Workspace.h"
#include "ui/app/PageTableListView.h"
#include "ui/platform/QtText.h"
#include "ui/workbench/CrossReferenceWindow.h"
#include "ui/workbench/EquationReviewWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

constexpr const char* kIdA01Code = "0,0,0;7,0,0;";

QTreeWidgetItem* topItem(QTreeWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

void doubleClick(QTreeWidget* list, QTreeWidgetItem* item) {
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The LED list of the signalling page is in front, its current row the one given.
void expectLedRowShown(ProgramFixture& program, int row) {
    EXPECT_EQ(program.main().notebook().currentIndex(), kAreaSignalling);
    auto* leds = program.main().findChild<PageTableListView*>("ListViewEcuLeds");
    ASSERT_NE(leds, nullptr);
    EXPECT_TRUE(leds->isVisibleTo(&program.main()));
    EXPECT_EQ(leds->currentIndex().row(), row);
}

TEST(WorkbenchWindows, TheToolsMenuFollowsEditionAndWorksOnlyWithADocument) {
    ProgramFixture program;
    MainActions& a = program.main().actions();
    EXPECT_EQ(program.main().menuBar()->actions().at(2), a.herramientas->menuAction());
    EXPECT_TRUE(a.subestacion->isEnabled()) << "a folder is read with or without a document";
    EXPECT_FALSE(a.referencias->isEnabled());
    EXPECT_FALSE(a.revision->isEnabled());
    EXPECT_FALSE(a.simulacion->isEnabled());
    program.newDocument(kntInA());
    EXPECT_TRUE(a.referencias->isEnabled());
    EXPECT_TRUE(a.revision->isEnabled());
    EXPECT_TRUE(a.simulacion->isEnabled());
}

TEST(WorkbenchWindows, CrossReferenceFollowsAnEditAndItsUndoAndOpensTheRow) {
    ProgramFixture program;
    program.newDocument(kntInA());
    DocumentSession& session = program.main().session();
    program.main().actions().referencias->trigger();
    CrossReferenceWindow& window = program.main().crossReference();
    ASSERT_TRUE(window.isVisible());
    auto* uses = window.findChild<QTreeWidget*>("ListaUsos");
    auto* unused = window.findChild<QTreeWidget*>("ListaSinUso");
    EXPECT_EQ(topItem(uses, "IdA01"), nullptr);
    EXPECT_NE(topItem(unused, "IdA01"), nullptr);

    session.apply(ledEdit(program.doc(), "L02", "IdA01 ", kIdA01Code));
    QTreeWidgetItem* used = topItem(uses, "IdA01");
    ASSERT_NE(used, nullptr);
    ASSERT_EQ(used->childCount(), 1);
    EXPECT_EQ(used->child(0)->text(1), "#151");
    EXPECT_EQ(used->child(0)->text(2), "L02");
    EXPECT_EQ(used->child(0)->text(3), "Leds");
    EXPECT_EQ(topItem(unused, "IdA01"), nullptr);

    session.history().undo();
    EXPECT_EQ(topItem(uses, "IdA01"), nullptr);
    EXPECT_NE(topItem(unused, "IdA01"), nullptr);
    session.history().redo();
    ASSERT_NE(topItem(uses, "IdA01"), nullptr);

    // The filter keeps the identifiers that match.
    session.apply(ledEdit(program.doc(), "L05", "IdA02 ", "0,0,1;7,0,0;"));
    window.findChild<QLineEdit*>("EditFiltro")->setText("L05");
    EXPECT_TRUE(topItem(uses, "IdA01")->isHidden());
    EXPECT_FALSE(topItem(uses, "IdA02")->isHidden());
    window.findChild<QLineEdit*>("EditFiltro")->clear();

    doubleClick(uses, topItem(uses, "IdA01")->child(0));
    expectLedRowShown(program, 1);
}

TEST(WorkbenchWindows, EquationReviewCountsItsFindingsAfterEveryCheckAndOpensTheRow) {
    ProgramFixture program;
    program.newDocument(kntInA());
    DocumentSession& session = program.main().session();
    session.apply(ledEdit(program.doc(), "L01", "IdA01 ", kIdA01Code));
    program.main().actions().revision->trigger();
    EquationReviewWindow& window = program.main().equationReview();
    ASSERT_TRUE(window.isVisible());
    auto* list = window.findChild<QTreeWidget*>("ListaObservaciones");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(window.statusText(), "Sin observaciones");

    session.apply(ledEdit(program.doc(), "L04", "IdA01 ", kIdA01Code));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "L04");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "ecuacion-duplicada");
    EXPECT_EQ(window.statusText(), QStringLiteral("1 observación"));

    doubleClick(list, list->topLevelItem(0));
    expectLedRowShown(program, 3);

    session.history().undo();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(window.statusText(), "Sin observaciones");
}

// In both programs: a row opened from a tool window comes to the front with the main window, over
// the tool window (no tool window is kept above the main one); a timer reads apart from its operand.
class ToolWindows : public ::testing::TestWithParam<const Variant*> {};

TEST_P(ToolWindows, ARowOpenedFromAToolWindowComesToTheFront) {
    ProgramFixture program(*GetParam());
    program.newDocument(kntInA());
    program.main().show();
    DocumentSession& session = program.main().session();
    session.apply(ledEdit(program.doc(), "L01", "IdA01 ", kIdA01Code));
    session.apply(ledEdit(program.doc(), "L04", "IdA01 ", kIdA01Code));
    program.main().commands().setWorkingFolder(program.dir.path());
    MainActions& a = program.main().actions();
    for (QAction* tool : {a.referencias, a.simulacion, a.subestacion, a.revision}) tool->trigger();
    for (const char* name : {"TFormReferenciasCruzadas", "SimulationWindow", "FormSubestacion", "TFormRevisionEcuaciones"}) {
        auto* window = program.main().findChild<QWidget*>(name);
        ASSERT_NE(window, nullptr) << name;
        ASSERT_TRUE(window->isVisible()) << name;
        EXPECT_EQ(window->windowType(), Qt::Window) << name;
        EXPECT_EQ(window->windowHandle()->transientParent(), nullptr) << name;
    }
    EquationReviewWindow& review = program.main().equationReview();
    review.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&review));
    auto* list = review.findChild<QTreeWidget*>("ListaObservaciones");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    doubleClick(list, list->topLevelItem(0));
    expectLedRowShown(program, 3);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&program.main()));
}

TEST_P(ToolWindows, CrossReferenceShowsATimerApartFromItsOperand) {
    ProgramFixture program(*GetParam());
    program.newDocument(kntInA());
    const std::string text = "TR 2000IdA03 ";
    program.main().session().apply(
        ledEdit(program.doc(), "L02", text, encodeEquation(parseText(program.doc(), text).tokens)));
    program.main().actions().referencias->trigger();
    auto* uses = program.main().crossReference().findChild<QTreeWidget*>("ListaUsos");
    QTreeWidgetItem* used = topItem(uses, "IdA03");
    ASSERT_NE(used, nullptr);
    ASSERT_EQ(used->childCount(), 1);
    EXPECT_EQ(used->child(0)->text(4), "TR 2000 IdA03 ");
    EXPECT_EQ(program.doc().leds.rows[1].field(col::led::text), text);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ToolWindows, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

// ---- The commands as programs ----

struct CliRun {
    int exit;
    QString out;
};

CliRun runCli(const QStringList& args) {
    QProcess cli;
    cli.start(DORVA_CLI, args);
    EXPECT_TRUE(cli.waitForFinished(30000));
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput())};
}

// A saved configuration of the program: a KNT-21 in A, LEDs 1 and 2 with the same equation.
QString writeBay(const Variant& v, const QString& path, bool duplicate) {
    Workspace ws(v, ',');
    ConfigDocument& doc = ws.document();
    doc.boards.set(BoardKind::Knt21, 0, true);
    ws.rebuildBoards();
    doc.leds.rows[0].field(col::led::text) = "IdA01 ";
    doc.leds.rows[0].field(col::led::code) = kIdA01Code;
    if (duplicate) doc.leds.rows[1] = doc.leds.rows[0], doc.leds.rows[1].key = "L02";
    EXPECT_TRUE(saveTextLines(toStd(path), writeConfiguration(doc, false)));
    return path;
}

class WorkbenchCommands : public ::testing::TestWithParam<const Variant*> {
protected:
    QString generation() const { return toQ(GetParam()->programName).right(1); }
    QTemporaryDir dir;
};

TEST_P(WorkbenchCommands, XrefListsUsesAndUnusedAndExitsTwoOnAnUnreadableFile) {
    const Variant& v = *GetParam();
    const QString file = writeBay(v, dir.filePath("bahia.qx2"), false);
    const CliRun uses = runCli({"xref", "--variant", generation(), file});
    EXPECT_EQ(uses.exit, 0);
    EXPECT_EQ(uses.out, QStringLiteral("IdA01\t#%1\tL01\tLeds\n").arg(v.ledEquation(0)));
    const CliRun unused = runCli({"xref", "--variant", generation(), "--unused", file});
    EXPECT_EQ(unused.exit, 0);
    EXPECT_TRUE(unused.out.startsWith("IdA02\nIdA03\n")) << unused.out.toStdString();
    EXPECT_FALSE(unused.out.contains("IdA01\n"));
    EXPECT_EQ(runCli({"xref", "--variant", generation(), dir.filePath("falta.qx2")}).exit, 2);
    const CliRun help = runCli({"xref", "--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_TRUE(help.out.contains("--unused"));
}

TEST_P(WorkbenchCommands, LintExitsOneWithFindingsZeroWithoutAndTwoOnAnUnreadableFile) {
    const Variant& v = *GetParam();
    const CliRun clean = runCli({"lint", "--variant", generation(), writeBay(v, dir.filePath("limpia.qx2"), false)});
    EXPECT_EQ(clean.exit, 0);
    EXPECT_EQ(clean.out, "");
    const CliRun found = runCli({"lint", "--variant", generation(), writeBay(v, dir.filePath("doble.qx2"), true)});
    EXPECT_EQ(found.exit, 1);
    EXPECT_EQ(found.out, QStringLiteral("L02\t#%1\tecuacion-duplicada\tla misma ecuación que la fila L01\n")
                             .arg(v.ledEquation(1)));
    EXPECT_EQ(runCli({"lint", "--variant", generation(), dir.filePath("falta.qx2")}).exit, 2);
    const CliRun help = runCli({"lint", "--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_TRUE(help.out.contains("con 1 si hay alguna"));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, WorkbenchCommands,
                         ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
