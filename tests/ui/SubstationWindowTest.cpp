// "Herramientas" -> "Subestación..." worked as a user does, on a folder made from new documents of
// both generations: the statuses in the tables, a link opened at its row, its stale description
// refreshed in one step and undone.

#include "ProgramFixture.h"

#include "../core/substation/SubstationFolder.h"

#include "ui/app/ConfigTree.h"
#include "ui/app/PageTableListView.h"
#include "ui/substation/SubstationWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

QStringList column(QTableWidget* table, int col) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, col)->text();
    return texts;
}

int rowOf(QTableWidget* table, const QString& file, const QString& input) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == file && table->item(row, 2)->text() == input) return row;
    return -1;
}

void doubleClick(QTableWidget* table, int row) {
    const QRect rect = table->visualItemRect(table->item(row, 1));
    // The first click of the two presses the row; the second arrives as the double-click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

// Lets the window's folder read run to its end, or to two minutes.
bool readingEnds(const SubstationWindow* window) {
    QElapsedTimer waited;
    waited.start();
    while (window->reading() && waited.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !window->reading();
}

// The program with a working folder that shows every status.
class SubstationWindowTest : public ::testing::TestWithParam<const Variant*> {
protected:
    SubstationWindowTest() {
        std::filesystem::create_directories(folder);
        dorva::test::makeEveryStatusFolder(folder);
        program.main().commands().setWorkingFolder(QString::fromStdString(folder.string()));
    }
    // "Herramientas" -> "Subestación...": the window, reading the working folder.
    SubstationWindow* openWindow() {
        program.main().actions().subestacion->trigger();
        return program.main().findChild<SubstationWindow*>("FormSubestacion");
    }

    ProgramFixture program{*GetParam()};
    const std::filesystem::path folder{program.path("subestacion").toStdString()};
};

TEST_P(SubstationWindowTest, ShowsTheStatusesOpensALinkAtItsRowAndRefreshesItsStaleDescriptionsInOneStep) {
    program.newDocument();
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(readingEnds(window));

    auto* units = window->findChild<QTableWidget*>("TableUnidades");
    EXPECT_EQ(column(units, 0), QStringList({"a.qx2", "b.qx2", "c.qx2", "d.qx2", "e.qxc", "f.qx2", "g.qx2", "h.qx2"}));
    EXPECT_EQ(column(units, 2), QStringList({"2", "1", "2", "2", "2", "", "", ""}));
    EXPECT_EQ(units->item(0, 3)->text(), QStringLiteral("sin errores · location-repetida"));
    EXPECT_TRUE(units->item(3, 3)->text().contains("errores · location-repetida"));
    EXPECT_EQ(units->item(5, 3)->text(), QString::fromUtf8(kProblemForeign));

    auto* links = window->findChild<QTableWidget*>("TableVinculos");
    EXPECT_EQ(column(links, 0), QStringList({"ok", "descripcion-desactualizada (InB03)", "tipo-distinto",
                                             "salida-sin-tipo", "sin-archivo", "sin-vinculo", "location-distinta",
                                             "descripcion-desactualizada (InB01)"}));
    const auto image = [&](int row) { return links->item(row, 0)->icon().pixmap(16).toImage(); };
    EXPECT_NE(image(0), image(4));
    EXPECT_NE(image(1), image(4));
    auto* filter = window->findChild<QComboBox*>("ComboFiltro");
    filter->setCurrentIndex(1); // Con problemas: neither ok nor only sin-vinculo
    EXPECT_EQ(links->rowCount(), 6);
    // The summary counts as the filter does, in the singular where there is one.
    EXPECT_EQ(window->findChild<QLabel*>("LabelResumen")->text(),
              QStringLiteral("8 unidades, 4 con errores; 8 vínculos, 6 con problemas; 1 location repetida"));
    filter->setCurrentIndex(filter->findText("descripcion-desactualizada"));
    EXPECT_EQ(column(links, 1), QStringList({"b.qx2", "c.qx2"}));
    EXPECT_TRUE(window->networkDrawn());

    // This program's own unit: b of the first generation, c of the current one.
    const bool first = GetParam() == &Variant::dorva1();
    const QString file = first ? "b.qx2" : "c.qx2";
    const LinkCheck& check = window->report().links[first ? 1 : 7];
    auto* refresh = window->findChild<QPushButton*>("ButtonActualizarDescripciones");
    EXPECT_FALSE(refresh->isEnabled());

    // The new document is asked about first, as Open asks.
    window->findChild<QTabWidget*>("TabsSubestacion")->setCurrentIndex(1);
    QCoreApplication::processEvents(); // the page laid out, so its rows have their places
    program.messages.shown.clear();
    program.messages.answers = {MessageAnswer::No};
    const int row = rowOf(links, file, "InB");
    ASSERT_GE(row, 0);
    doubleClick(links, row);
    EXPECT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.main().session().name(), (folder / file.toStdString()).string());
    EXPECT_EQ(program.main().notebook().currentIndex(), kAreaRemoteIo);
    auto* inputs = program.main().findChild<PageTableListView*>("ListViewEntRemTipo");
    EXPECT_EQ(inputs->currentIndex().row(), 1);

    ConfigDocument& doc = program.doc();
    const auto before = doc.remoteInputAliases(RemoteKind::Command, 1);
    const RemoteKind otherKind = *remoteKindOf(doc.remoteInputTypes.rows[0].field(col::remoteInput::type));
    const auto other = doc.remoteInputAliases(otherKind, 0);
    ASSERT_TRUE(refresh->isEnabled());
    const int steps = program.main().session().history().count();
    refresh->click();
    EXPECT_EQ(program.main().session().history().count(), steps + 1);
    const auto after = doc.remoteInputAliases(RemoteKind::Command, 1);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t v = 0; v < after.size(); ++v)
        EXPECT_EQ(after[v].value, v < check.descriptions.size() ? check.descriptions[v] : "");
    EXPECT_NE(after, before);
    // The unit's other link, not stale, is left as it was.
    EXPECT_EQ(doc.remoteInputAliases(otherKind, 0), other);

    program.main().session().history().undo();
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Command, 1), before);
}

// Cancelar during a read of a large folder keeps the earlier reading on show, and Leer reads again.
TEST_P(SubstationWindowTest, ACancelledReadKeepsTheEarlierReading) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(readingEnds(window));
    auto* units = window->findChild<QTableWidget*>("TableUnidades");
    const QStringList earlier = column(units, 0);
    ASSERT_EQ(earlier.size(), 8);

    // Far more files than a read gets through before the click that follows at once.
    for (int copy = 0; copy < 500; ++copy)
        std::filesystem::copy_file(folder / "a.qx2", folder / ("copia" + std::to_string(copy) + ".qx2"));
    auto* read = window->findChild<QPushButton*>("ButtonLeer");
    auto* cancel = window->findChild<QPushButton*>("ButtonCancelar");
    read->click();
    EXPECT_TRUE(window->reading());
    EXPECT_FALSE(read->isEnabled());
    ASSERT_TRUE(cancel->isVisible());
    cancel->click();
    ASSERT_TRUE(readingEnds(window));
    EXPECT_EQ(window->findChild<QLabel*>("LabelResumen")->text(),
              QStringLiteral("Lectura cancelada; se muestra la lectura anterior."));
    EXPECT_EQ(column(units, 0), earlier);
    EXPECT_FALSE(cancel->isVisible());

    ASSERT_TRUE(read->isEnabled());
    read->click();
    ASSERT_TRUE(readingEnds(window));
    EXPECT_EQ(units->rowCount(), 508);
}

INSTANTIATE_TEST_SUITE_P(Programs, SubstationWindowTest, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
