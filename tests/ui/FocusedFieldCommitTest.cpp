// A value typed and not yet left when a document command starts is taken first, as one step of
// its own: Deshacer then takes back the typed value, not the change before it, and Rehacer gives it
// back.

#include "FieldTyping.h"
#include "ProgramFixture.h"

#include "core/editing/DocumentValue.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

struct CommitCase {
    const char* name;
    const char* widget; // a field, or an editable list
    ValueRef value;
    const char* typed;
    const char* typedValue; // what the document holds once the typed text is taken
};

const CommitCase kCommitCases[] = {
    {"ParameterField", "EditLuz", {ValueId::DisplayLight}, "30", "30"},
    // A text that is none of the list's items leaves no item chosen.
    {"DefaultMenuList", "ComboBoxMenuDefecto", {ValueId::DisplayDefaultMenu}, "Otro", "-1"},
};

class FocusedCommit : public ::testing::TestWithParam<CommitCase> {};

TEST_P(FocusedCommit, UndoTakesBackTheTypedValueFirst) {
    const CommitCase& c = GetParam();
    ProgramFixture program;
    program.newDocument();
    // An earlier step that undo must leave alone.
    typeAndLeave(program.main().findChild<QLineEdit*>("EditTiempoMenu"), "45");
    const std::string before = valueText(program.doc(), c.value);
    auto* widget = program.main().findChild<QWidget*>(c.widget);
    ASSERT_NE(widget, nullptr);
    auto* list = qobject_cast<QComboBox*>(widget);
    QLineEdit* edit = list ? list->lineEdit() : qobject_cast<QLineEdit*>(widget);
    typeInto(edit, c.typed);
    ASSERT_NE(QApplication::focusWidget(), nullptr);

    MainActions& actions = program.main().actions();
    actions.deshacer->trigger();
    EXPECT_EQ(valueText(program.doc(), c.value), before);
    EXPECT_EQ(program.doc().display.menuTime, "45");
    actions.rehacer->trigger();
    EXPECT_EQ(valueText(program.doc(), c.value), c.typedValue);
}

INSTANTIATE_TEST_SUITE_P(Typed, FocusedCommit, ::testing::ValuesIn(kCommitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dorva::ui::test
