// A file whose LED equation is nested 50,000 parentheses deep, opened and worked on in each program:
// Open says what is wrong with the code, the equation editor refuses it and a typed text as deep,
// and every tool window and the reports show, the document still open and its code whole.

#include "ProgramFixture.h"

#include "../core/fileformat/DeepEquationFile.h"
#include "ui/app/PageTableListView.h"
#include "ui/editing/ClickLabel.h"
#include "ui/reports/TFormVistaReporte.h"
#include "ui/substation/SubstationWindow.h"
#include "ui/workbench/CrossReferenceWindow.h"
#include "ui/workbench/EquationReviewWindow.h"
#include "ui/workbench/SimulationWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

constexpr const char* kTooMany = "Demasiados elementos configurados en la ecuacion";

bool listsRow(const QTreeWidget* list, const QString& row) {
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(list)); *it; ++it)
        for (int column = 0; column < (*it)->columnCount(); ++column)
            if ((*it)->text(column) == row) return true;
    return false;
}

bool listsRow(const QTableWidget* table, const QString& row) {
    for (int line = 0; line < table->rowCount(); ++line)
        for (int column = 0; column < table->columnCount(); ++column)
            if (table->item(line, column) && table->item(line, column)->text().startsWith(row)) return true;
    return false;
}

class DeepEquationWindows : public ::testing::TestWithParam<const Variant*> {};

TEST_P(DeepEquationWindows, OpenTheEditorToolsAndReportsShowWhatIsWrongAndKeepTheDocument) {
    ProgramFixture program(*GetParam());
    const QString folder = program.path("subestacion");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/profunda.qx2";
    ASSERT_TRUE(dorva::test::writeDeepEquationFile(*GetParam(), file.toStdString()));
    program.main().commands().setWorkingFolder(folder);
    const std::string code = dorva::test::deepEquationCode();

    // Open: the reading's messages say the code cannot be decoded.
    program.files.answers.push_back(FileChoice{file, 1});
    program.main().actions().abrir->trigger();
    ASSERT_EQ(program.main().session().name(), file.toStdString());
    ASSERT_EQ(program.messages.readings.size(), 1u);
    const auto& read = program.messages.readings.front().kept;
    EXPECT_TRUE(std::any_of(read.begin(), read.end(),
                            [](const Message& m) { return m.text == "Error al decodificar Ecuación" && m.line > 0; }));

    // The equation editor on L01: its text and a pasted text as deep are both refused as too long.
    auto* leds = program.main().findChild<PageTableListView*>("ListViewEcuLeds");
    ASSERT_NE(leds, nullptr);
    program.messages.shown.clear();
    ProgramFixture::whenModal([](QDialog* item) {
        ProgramFixture::whenModal([](QDialog* editor) {
            auto* edit = editor->findChild<QLineEdit*>("Edit1");
            QTest::keyClick(edit, Qt::Key_Return);
            QString open, close;
            for (std::size_t i = 0; i < dorva::test::kDeepNesting; ++i) {
                open += "( ";
                close += ") ";
            }
            QApplication::clipboard()->setText(open + "IdA01 " + close);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_GT(edit->text().size(), 1000);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_FALSE(editor->findChild<QPushButton*>("Button1")->isEnabled());
            editor->findChild<QPushButton*>("Button2")->click();
        });
        QTest::mouseClick(item->findChild<ClickLabel*>("StaticText1"), Qt::LeftButton);
        item->findChild<QPushButton*>("Button3")->click();
    });
    leds->setCurrentIndex(leds->model()->index(0, 0));
    QTest::keyClick(leds, Qt::Key_Return);
    EXPECT_EQ(program.messages.shown,
              std::vector<Message>(2, Message{kTooMany, "Error", MessageIcon::Error, MessageButtons::Ok}));

    // The tools show, none of them with a reading of L01 it cannot make.
    MainActions& actions = program.main().actions();
    actions.referencias->trigger();
    ASSERT_TRUE(program.main().crossReference().isVisible());
    EXPECT_FALSE(listsRow(program.main().crossReference().findChild<QTreeWidget*>("ListaUsos"), "L01"));
    actions.revision->trigger();
    EquationReviewWindow& review = program.main().equationReview();
    ASSERT_TRUE(review.isVisible());
    EXPECT_FALSE(listsRow(review.findChild<QTreeWidget*>("ListaObservaciones"), "L01"));
    EXPECT_FALSE(review.statusText().isEmpty());
    actions.simulacion->trigger();
    auto* simulation = program.main().findChild<SimulationWindow*>("SimulationWindow");
    ASSERT_NE(simulation, nullptr);
    ASSERT_TRUE(simulation->isVisible());
    EXPECT_FALSE(listsRow(simulation->findChild<QTableWidget*>("SimulationEquations"), "L01 "));

    // The folder holding the file: the unit read, its errors counted.
    actions.subestacion->trigger();
    auto* substation = program.main().findChild<SubstationWindow*>("FormSubestacion");
    ASSERT_NE(substation, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !substation->reading(); }, 120000));
    auto* units = substation->findChild<QTableWidget*>("TableUnidades");
    ASSERT_EQ(units->rowCount(), 1);
    EXPECT_EQ(units->item(0, 0)->text(), "profunda.qx2");
    EXPECT_TRUE(units->item(0, 3)->text().contains("errores")) << units->item(0, 3)->text().toStdString();

    // The error report names the LED; the general report shows what was read of it.
    TFormVistaReporte& report = *program.windows->dialogs().reporte;
    actions.errores->trigger();
    ASSERT_TRUE(report.isVisible());
    EXPECT_TRUE(report.RichEditReporte->toPlainText().contains("L01"))
        << report.RichEditReporte->toPlainText().toStdString();
    program.files.answers.push_back(FileChoice{program.path("profunda.rtf"), 1});
    actions.general->trigger();
    ASSERT_TRUE(report.isVisible());
    EXPECT_TRUE(report.RichEditReporte->toPlainText().contains("( ( ( "));

    EXPECT_EQ(program.main().session().name(), file.toStdString());
    EXPECT_EQ(program.doc().leds.at("L01").field(col::led::code), code);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DeepEquationWindows, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
