// The tables reached from the keyboard: Tab into a table and Enter opens its current row's dialog
// at once, and the table that has the focus shows it with a frame in the highlight colour.

#include "BoardProgram.h"
#include "FieldTyping.h"
#include "ModalWatch.h"

#include "ui/app/ConfigTree.h"
#include "ui/app/PageTableListView.h"
#include "ui/workbench/CrossReferenceWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

struct TableCase {
    const char* name;
    const char* list;
    const char* dialog;
    const char* titleLabel;
    const char* title; // what the dialog says of the first row
};

const TableCase kTables[]{
    {"Leds", "ListViewEcuLeds", "TFormModoEcuLeds", "PanelTituloDialogoLeds", "Configuración del Led 1"},
    {"UserKeys", "ListViewClavesUsuarios", "TFormDialogEditorClaves", "PanelTituloDialogo", "Usuario1"},
    {"AnalogInputs", "ListViewEntradasAnalogicas", "TDlgEdicionAlias", "PanelTitulo", "Entrada KNCI IaI1"},
};

struct TableTyping {
    const Variant* variant;
    TableCase table;
};

// Gives the focus to the control before `target` in the window's Tab order and presses Tab there.
void tabInto(QWidget* target) {
    QWidget* before = target->previousInFocusChain();
    while (before != target &&
           !(before->isVisibleTo(target->window()) && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
        before = before->previousInFocusChain();
    EXPECT_TRUE(focusIn(before, Qt::MouseFocusReason));
    QTest::keyClick(before, Qt::Key_Tab);
    QApplication::processEvents();
}

// The colour of the middle of the widget's left edge, where its frame is drawn.
QColor leftEdge(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

class TableFromTheKeyboard : public ::testing::TestWithParam<TableTyping> {};

TEST_P(TableFromTheKeyboard, TabThenEnterOpensTheCurrentRowAndTheFocusShows) {
    const TableCase& c = GetParam().table;
    BoardProgram program(*GetParam().variant);
    auto* view = program.main().findChild<PageTableListView*>(c.list);
    ASSERT_NE(view, nullptr);
    reveal(view);
    ASSERT_TRUE(view->selectionModel()->selectedRows().isEmpty());
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_NE(leftEdge(view), highlight);

    tabInto(view);
    ASSERT_TRUE(view->hasFocus());
    EXPECT_EQ(leftEdge(view), highlight);

    QString opened, title;
    const bool shown = inDialogOpenedBy([view] { QTest::keyClick(view, Qt::Key_Return); },
                                        [&](QDialog* dialog) {
                                            opened = dialog->objectName();
                                            title = dialog->findChild<QLabel*>(c.titleLabel)->text();
                                            dialog->reject();
                                        });
    ASSERT_TRUE(shown) << "Enter opened nothing";
    EXPECT_EQ(opened, c.dialog);
    EXPECT_EQ(title, QString::fromUtf8(c.title));

    // Leaving the table takes its mark away.
    view->activateWindow();
    QTest::keyClick(view, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(view->hasFocus());
    EXPECT_NE(leftEdge(view), highlight);
}

// Tab walks the controls a user sees: from the tree straight into the page's table, and from the
// filter of "Referencias cruzadas" into its list.
TEST(TabOrder, GoesFromTheTreeToTheTableAndFromTheFilterToItsList) {
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()}) {
        BoardProgram program(*variant);
        program.main().show();
        program.main().tree().setCurrentItem(program.main().tree().sectionNode(kAreaSignalling, 0));
        ASSERT_TRUE(focusIn(&program.main().tree()));
        QTest::keyClick(&program.main().tree(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), program.main().findChild<PageTableListView*>("ListViewEcuLeds"))
            << variant->programName;

        program.main().actions().referencias->trigger();
        auto* filter = program.main().crossReference().findChild<QLineEdit*>("EditFiltro");
        ASSERT_TRUE(focusIn(filter));
        QTest::keyClick(filter, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), program.main().crossReference().findChild<QTreeWidget*>("ListaUsos"))
            << variant->programName;
    }
}

std::vector<TableTyping> tableTypings() {
    std::vector<TableTyping> all;
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()})
        for (const TableCase& c : kTables)
            all.push_back({variant, c});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Tables, TableFromTheKeyboard, ::testing::ValuesIn(tableTypings()), [](const auto& info) {
    return std::string(info.param.variant->programName) + "_" + info.param.table.name;
});

} // namespace
} // namespace dorva::ui::test
