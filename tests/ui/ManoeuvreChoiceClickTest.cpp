// The radio groups of the manoeuvre page chosen with the mouse, inside the page's scroll area: a
// click where the button stands chooses it, stores its index and is one undoable step.

#include "FieldTyping.h"
#include "ProgramFixture.h"

#include "core/editing/DocumentValue.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

TEST(ManoeuvreChoices, MouseClickOnAButtonChoosesAndStoresIt) {
    ProgramFixture program;
    program.newDocument();
    const struct {
        const char* group;
        ValueRef value;
        int clicked; // the item other than the default
    } cases[] = {
        {"RadioGroupFlancoInicioApertura", {ValueId::ManoeuvreStartEdge, 0}, 0},
        {"RadioGroupPosicionCarroApertura", {ValueId::ManoeuvreCarriageCheck, 0}, 1},
        {"RadioGroupFlancoEntradaApertura", {ValueId::ManoeuvreContactEdge, 0}, 1},
        {"RadioGroupFlancoInicioCierre", {ValueId::ManoeuvreStartEdge, 1}, 0},
        {"RadioGroupPosicionCarroCierre", {ValueId::ManoeuvreCarriageCheck, 1}, 1},
        {"RadioGroupFlancoEntradaCierre", {ValueId::ManoeuvreContactEdge, 1}, 1},
    };
    QUndoStack& history = program.main().session().history();
    for (const auto& c : cases) {
        auto* group = program.main().findChild<QGroupBox*>(c.group);
        ASSERT_NE(group, nullptr) << c.group;
        reveal(group);
        const auto buttons = group->findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 2);
        EXPECT_NE(valueText(program.doc(), c.value), std::to_string(c.clicked)) << c.group;
        const int steps = history.count();
        // Where the test's mouse clicks by default: the middle of the button.
        QTest::mouseClick(buttons[c.clicked], Qt::LeftButton);
        EXPECT_TRUE(buttons[c.clicked]->isChecked()) << c.group;
        EXPECT_FALSE(buttons[1 - c.clicked]->isChecked()) << c.group;
        EXPECT_EQ(valueText(program.doc(), c.value), std::to_string(c.clicked)) << c.group;
        EXPECT_EQ(history.count(), steps + 1) << c.group;
    }
    history.undo();
    EXPECT_EQ(valueText(program.doc(), cases[5].value), "0");
    EXPECT_TRUE(program.main().findChild<QGroupBox*>(cases[5].group)->findChildren<QRadioButton*>()[0]->isChecked());
}

} // namespace
} // namespace dorva::ui::test
