// "Simulación lógica" driven as a user: the menu opens it on the open document, an input's button
// changes a LED's value, an edit and its undo change what it shows, a scenario file runs from it.

#include "ProgramFixture.h"

#include "core/editing/DocumentEdit.h"
#include "core/logic/EquationParser.h"
#include "ui/platform/QtText.h"
#include "ui/workbench/SimulationWindow.h"

#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

DocumentEdit ledEdit(const ConfigDocument& doc, const std::string& key, const std::string& text) {
    return rowEdit(doc.variant(), TableId::Leds, key,
                   {{col::led::text, text}, {col::led::code, encodeEquation(parseText(doc, text).tokens)}});
}

// The table's line whose row column starts with `id`: its text and value, or empty.
std::pair<QString, QString> shownRow(QTableWidget* table, const QString& id) {
    for (int line = 0; line < table->rowCount(); ++line)
        if (table->item(line, 1)->text().startsWith(id + " "))
            return {table->item(line, 2)->text(), table->item(line, 3)->text()};
    return {};
}

class SimulationWindowTest : public ::testing::TestWithParam<const Variant*> {};

TEST_P(SimulationWindowTest, InputsEditsUndoAndScenarioShowInTheWindow) {
    ProgramFixture program(*GetParam());
    MainActions& actions = program.main().actions();
    EXPECT_FALSE(actions.simulacion->isEnabled()); // no document yet
    FittedBoards boards;
    boards.set(BoardKind::Knt21, 0, true);
    program.newDocument(boards);
    DocumentSession& session = program.main().session();
    session.apply(ledEdit(program.doc(), "L01", "IdA01 & ! IdA02"));

    ASSERT_TRUE(actions.simulacion->isEnabled());
    EXPECT_EQ(actions.herramientas->menuAction()->text(), QStringLiteral("&Herramientas"));
    actions.simulacion->trigger();
    auto* window = program.main().findChild<SimulationWindow*>("SimulationWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto* equations = window->findChild<QTableWidget*>("SimulationEquations");
    auto* button = window->findChild<QPushButton*>("Input_IdA01");
    ASSERT_NE(button, nullptr);

    EXPECT_EQ(shownRow(equations, "L01"), std::make_pair(QStringLiteral("IdA01 & ! IdA02"), QStringLiteral("0")));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shownRow(equations, "L01").second, "1");
    QTest::mouseClick(window->findChild<QPushButton*>("Input_IdA02"), Qt::LeftButton);
    EXPECT_EQ(shownRow(equations, "L01").second, "0");

    // An edit shows at once, the inputs as they were; its undo puts the earlier equation back.
    session.apply(ledEdit(program.doc(), "L01", "IdA01 # IdA02"));
    EXPECT_EQ(shownRow(equations, "L01"), std::make_pair(QStringLiteral("IdA01 # IdA02"), QStringLiteral("1")));
    EXPECT_TRUE(window->findChild<QPushButton*>("Input_IdA01")->isChecked());
    session.history().undo();
    EXPECT_EQ(shownRow(equations, "L01"), std::make_pair(QStringLiteral("IdA01 & ! IdA02"), QStringLiteral("0")));

    // A timer counts down in steps of the chosen length and shows the unit's delay.
    session.apply(ledEdit(program.doc(), "L02", "TR 500 IdA01"));
    window->findChild<QPushButton*>("SimulationPause")->click();
    EXPECT_EQ(shownRow(equations, "L02").second, "0");
    window->step(499);
    EXPECT_EQ(shownRow(equations, "L02").second, "0");
    window->step(1);
    EXPECT_EQ(shownRow(equations, "L02").second, "1");

    // A scenario file runs against the document as it stands.
    const QString scenario = program.path("escenario.txt");
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("set IdA01=1\nexpect L01=1 L02=0\nat 500\nexpect L02=1\n");
    file.close();
    program.files.answers.push_back(FileChoice{scenario, 1});
    window->findChild<QPushButton*>("SimulationRunScenario")->click();
    EXPECT_EQ(window->findChild<QPlainTextEdit*>("SimulationScenarioResult")->toPlainText(), "3 passed, 0 failed\n");
}

// After an edit the time starts again from the inputs as they were: they are where the run starts,
// so no record fires at 0,000 s; a change made later fires at its own time.
TEST_P(SimulationWindowTest, AnEditStartsAgainFromTheHeldInputsWithoutFiringRecords) {
    ProgramFixture program(*GetParam());
    FittedBoards boards;
    boards.set(BoardKind::Knt21, 0, true);
    program.newDocument(boards);
    DocumentSession& session = program.main().session();
    const std::string code = encodeEquation(parseText(program.doc(), "IdA01 ").tokens);
    session.apply(rowEdit(program.doc().variant(), TableId::Records, "R01",
                          {{col::record::text, "IdA01 "}, {col::record::code, code}, {col::record::edgeText, "Ambos"}}));
    program.main().actions().simulacion->trigger();
    auto* window = program.main().findChild<SimulationWindow*>("SimulationWindow");
    ASSERT_NE(window, nullptr);
    auto* log = window->findChild<QTableWidget*>("SimulationLog");
    auto loggedTimes = [log] {
        QStringList times;
        for (int line = 0; line < log->rowCount(); ++line) times << log->item(line, 0)->text();
        return times;
    };
    QTest::mouseClick(window->findChild<QPushButton*>("SimulationPause"), Qt::LeftButton);
    window->step(100);
    QTest::mouseClick(window->findChild<QPushButton*>("Input_IdA01"), Qt::LeftButton);
    EXPECT_EQ(loggedTimes(), QStringList{"0,100 s"});

    session.apply(ledEdit(program.doc(), "L01", "IdA02 "));
    EXPECT_TRUE(window->findChild<QPushButton*>("Input_IdA01")->isChecked());
    EXPECT_EQ(window->simulator()->now(), 0);
    EXPECT_EQ(loggedTimes(), QStringList{});

    window->step(50);
    QTest::mouseClick(window->findChild<QPushButton*>("Input_IdA01"), Qt::LeftButton);
    EXPECT_EQ(loggedTimes(), QStringList{"0,050 s"});
}

// A timer's delay and what it delays read apart in the window; the row keeps its own text.
TEST_P(SimulationWindowTest, ATimerIsShownApartFromItsOperand) {
    ProgramFixture program(*GetParam());
    FittedBoards boards;
    boards.set(BoardKind::Knt21, 0, true);
    program.newDocument(boards);
    program.main().session().apply(ledEdit(program.doc(), "L02", "TR 2000IdA03 & ( TR 5IdA01 ) "));
    program.main().actions().simulacion->trigger();
    auto* window = program.main().findChild<SimulationWindow*>("SimulationWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownRow(window->findChild<QTableWidget*>("SimulationEquations"), "L02").first,
              "TR 2000 IdA03 & ( TR 5 IdA01 ) ");
    EXPECT_EQ(program.doc().leds.rows[1].field(col::led::text), "TR 2000IdA03 & ( TR 5IdA01 ) ");
}

// It opens at the size its contents ask for, within the screen, beside the main window as far as the
// screen allows (here the main window takes the screen's whole width, so it goes against a side).
TEST_P(SimulationWindowTest, OpensAtTheSizeOfItsContentsWithinTheScreen) {
    ProgramFixture program(*GetParam());
    FittedBoards boards;
    boards.set(BoardKind::Knt21, 0, true);
    program.newDocument(boards);
    program.main().show();
    program.main().actions().simulacion->trigger();
    auto* window = program.main().findChild<SimulationWindow*>("SimulationWindow");
    ASSERT_NE(window, nullptr);
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_EQ(window->size(), window->sizeHint().boundedTo(screen.size()));
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_TRUE(window->frameGeometry().left() == screen.left() || window->frameGeometry().right() == screen.right());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SimulationWindowTest, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
