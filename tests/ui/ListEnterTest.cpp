// Enter in the editable lists of the item dialogs, pressed where the keyboard focus is, as a user
// types: as from the dialogs' text fields, it moves on to Aceptar, where Enter accepts the dialog
// with the list's text.

#include "BoardProgram.h"
#include "FieldTyping.h"
#include "ModalWatch.h"

#include "core/document/Identifiers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// One item dialog to drive: `name` suffixes the test name, `view` names the page list whose first
// row is edited, `list` names the dialog's editable list, and `chosen` is the text typed into it.
struct ListCase {
    const char* name;
    const char* view;
    const char* list;
    const char* chosen;
};

const ListCase kLists[]{
    {"LedMode", "ListViewEcuLeds", "ComboBoxModo", "Oscilador"},
    {"RecordEdge", "ListViewRegistros", "ComboBoxFlanco", "Ambos"},
    {"DigitalOutputDefault", "ListViewSalDigEcuValDef", "ComboBoxValDef", "Cerrado"},
};

class EnterInList : public ::testing::TestWithParam<ListCase> {};

TEST_P(EnterInList, MovesOnToAceptarWhereEnterAcceptsTheTypedText) {
    const ListCase& c = GetParam();
    BoardProgram program;
    // The history count before editing, so an accepted dialog shows up as exactly one more step.
    const int steps = program.main().session().history().count();
    auto* view = program.main().findChild<PageTableListView*>(c.view);
    // Selects the first row so that editSelectedRow has a row to open.
    view->setCurrentIndex(view->model()->index(0, 0));
    std::vector<std::string> trail;
    int result = -1;
    inDialogOpenedBy([view] { view->editSelectedRow(); },
                     [&](QDialog* dialog) {
                         dialog->activateWindow();
                         EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
                         auto* list = dialog->findChild<QComboBox*>(c.list);
                         EXPECT_TRUE(focusIn(list, Qt::TabFocusReason));
                         list->lineEdit()->selectAll();
                         QTest::keyClicks(QApplication::focusWidget(), c.chosen);
                         // At most three presses, ending early once the dialog closes. Each press
                         // first records which widget has the focus, so the first Enter should
                         // land in the list and the second on Button2, leaving two names.
                         for (int press = 0; press < 3 && dialog->isVisible(); ++press) {
                             trail.push_back(QApplication::focusWidget()->objectName().toStdString());
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                             QApplication::processEvents();
                         }
                         result = dialog->result();
                         // Closes a dialog that Enter left open, so the modal loop ends and the
                         // test does not hang.
                         if (dialog->isVisible()) dialog->reject();
                     });
    EXPECT_EQ(trail, (std::vector<std::string>{c.list, "Button2"}));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_EQ(program.main().session().history().count(), steps + 1) << "the typed text reached the row";
}

// Names each instance after its case, e.g.
// Lists/EnterInList.MovesOnToAceptarWhereEnterAcceptsTheTypedText/LedMode.
INSTANTIATE_TEST_SUITE_P(Lists, EnterInList, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dorva::ui::test
