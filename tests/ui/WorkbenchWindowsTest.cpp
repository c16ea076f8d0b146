// The logic tools of the Herramientas menu, worked as a user: the windows follow every edit, undo
// and redo, and a double-click on a row opens its page with the row selected.

#include "LedEdits.h"
#include "ProgramFixture.h"

#include "core/document/Identifiers.h"
#include "core/editing/DocumentEdit.h"
#include "core/logic/EquationParser.h"
#include "ui/app/PageTableListView.h"
#include "ui/workbench/CrossReferenceWindow.h"
#include "ui/workbench/EquationReviewWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// The equation code given together with the text "IdA01 " in these tests.
constexpr const char* kIdA01Code = "0,0,0;7,0,0;";

// First top-level item whose column 0 equals the text exactly, or null when there is none; the
// tests use null to assert that an identifier is absent from a list.
QTreeWidgetItem* topItem(QTreeWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Scrolls the item into view so its rectangle lies in the viewport; the single click makes it
// current before the double-click opens its row.
void doubleClick(QTreeWidget* list, QTreeWidgetItem* item) {
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The LED list of the signalling page is in front, its current row the one given.
void expectLedRowShown(ProgramFixture& program, int row) {
    // Row numbers count from zero, so 1 is L02 and 3 is L04.
    EXPECT_EQ(program.main().notebook().currentIndex(), kAreaSignalling);
    auto* leds = program.main().findChild<PageTableListView*>("ListViewEcuLeds");
    ASSERT_NE(leds, nullptr);
    EXPECT_TRUE(leds->isVisibleTo(&program.main()));
    EXPECT_EQ(leds->currentIndex().row(), row);
}

// Herramientas is the third menu, right after Edición; Subestación works without a document, the
// other three tools need one.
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
    // Before any equation uses IdA01 it appears only in the list of unused identifiers.
    EXPECT_EQ(topItem(uses, "IdA01"), nullptr);
    EXPECT_NE(topItem(unused, "IdA01"), nullptr);

    // One use of IdA01: its child row holds the row key L02 and the table name in columns 2 and 3.
    session.apply(ledEdit(program.doc(), "L02", "IdA01 ", kIdA01Code));
    QTreeWidgetItem* used = topItem(uses, "IdA01");
    ASSERT_NE(used, nullptr);
    ASSERT_EQ(used->childCount(), 1);
    EXPECT_EQ(used->child(0)->text(1), "#151");
    EXPECT_EQ(used->child(0)->text(2), "L02");
    EXPECT_EQ(used->child(0)->text(3), "Leds");
    EXPECT_EQ(topItem(unused, "IdA01"), nullptr);

    // Undo moves IdA01 back to the unused list and redo brings its use back, with the window
    // rebuilt after each.
    session.history().undo();
    EXPECT_EQ(topItem(uses, "IdA01"), nullptr);
    EXPECT_NE(topItem(unused, "IdA01"), nullptr);
    session.history().redo();
    ASSERT_NE(topItem(uses, "IdA01"), nullptr);

    // The filter keeps the identifiers that match.
    session.apply(ledEdit(program.doc(), "L05", "IdA02 ", "0,0,1;7,0,0;"));
    // IdA01 is used only in L02, so the filter "L05" hides it, while IdA02, used in L05, stays
    // shown.
    window.findChild<QLineEdit*>("EditFiltro")->setText("L05");
    EXPECT_TRUE(topItem(uses, "IdA01")->isHidden());
    EXPECT_FALSE(topItem(uses, "IdA02")->isHidden());
    window.findChild<QLineEdit*>("EditFiltro")->clear();

    // Double-clicking the L02 use opens the signalling page with LED row 1 current.
    doubleClick(uses, topItem(uses, "IdA01")->child(0));
    expectLedRowShown(program, 1);
}

TEST(WorkbenchWindows, EquationReviewCountsItsFindingsAfterEveryCheckAndOpensTheRow) {
    ProgramFixture program;
    program.newDocument(kntInA());
    DocumentSession& session = program.main().session();
    // L01 alone uses the equation before the window opens, so the review starts with no findings.
    session.apply(ledEdit(program.doc(), "L01", "IdA01 ", kIdA01Code));
    program.main().actions().revision->trigger();
    EquationReviewWindow& window = program.main().equationReview();
    ASSERT_TRUE(window.isVisible());
    auto* list = window.findChild<QTreeWidget*>("ListaObservaciones");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(window.statusText(), "Sin observaciones");

    // L04 repeats L01's equation, giving one finding reported on L04 as a duplicated equation,
    // with the status in the singular.
    session.apply(ledEdit(program.doc(), "L04", "IdA01 ", kIdA01Code));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "L04");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "ecuacion-duplicada");
    EXPECT_EQ(window.statusText(), QStringLiteral("1 observación"));

    doubleClick(list, list->topLevelItem(0));
    expectLedRowShown(program, 3);

    // Undoing the L04 edit removes the duplicate, and the finding goes with it.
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
    // L01 and L04 share an equation, so the review below lists exactly one finding, on L04.
    session.apply(ledEdit(program.doc(), "L01", "IdA01 ", kIdA01Code));
    session.apply(ledEdit(program.doc(), "L04", "IdA01 ", kIdA01Code));
    // Gives Subestación a folder to read, so all four tools open.
    program.main().commands().setWorkingFolder(program.dir.path());
    MainActions& a = program.main().actions();
    for (QAction* tool : {a.referencias, a.simulacion, a.subestacion, a.revision}) tool->trigger();
    for (const char* name : {"TFormReferenciasCruzadas", "SimulationWindow", "FormSubestacion", "TFormRevisionEcuaciones"}) {
        auto* window = program.main().findChild<QWidget*>(name);
        ASSERT_NE(window, nullptr) << name;
        ASSERT_TRUE(window->isVisible()) << name;
        // Each tool is a top-level window with no transient parent, so none is kept above the main
        // window.
        EXPECT_EQ(window->windowType(), Qt::Window) << name;
        EXPECT_EQ(window->windowHandle()->transientParent(), nullptr) << name;
    }
    EquationReviewWindow& review = program.main().equationReview();
    // The tool window is made active first, so the double-click must bring the main window in
    // front of it.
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
    // The text has no space between the timer's value and its operand; the code stored with it is
    // the one parsed from that same text.
    const std::string text = "TR 2000IdA03 ";
    program.main().session().apply(
        ledEdit(program.doc(), "L02", text, encodeEquation(parseText(program.doc(), text).tokens)));
    program.main().actions().referencias->trigger();
    auto* uses = program.main().crossReference().findChild<QTreeWidget*>("ListaUsos");
    // IdA03 is found as an identifier of its own, so the timer's digits were not read as part of
    // it.
    QTreeWidgetItem* used = topItem(uses, "IdA03");
    ASSERT_NE(used, nullptr);
    ASSERT_EQ(used->childCount(), 1);
    // The use row shows a space between timer and operand, while the row's text in the document
    // (rows[1] is L02) keeps the spelling it was given.
    EXPECT_EQ(used->child(0)->text(4), "TR 2000 IdA03 ");
    EXPECT_EQ(program.doc().leds.rows[1].field(col::led::text), text);
}

// Runs both ToolWindows tests for each variant, naming each instance after the program name.
INSTANTIATE_TEST_SUITE_P(BothPrograms, ToolWindows, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
