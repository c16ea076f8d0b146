// The resources dialog driven by clicks: the slot rules of both programs, the seven-board limit,
// Cancelar and the close box restoring the ticks, Aceptar rebuilding the board tables.

#include "ProgramFixture.h"

#include "core/logic/SlotRules.h"
#include "ui/document/TFormRecursos.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// One check box in the resources dialog: `slot` is the row of that slot in the list of board kind
// `kind`.
struct Tick {
    BoardKind kind;
    int slot;
};

// A click on the check box of a slot, as the keyboard gives it: the list has the focus, the item is
// current, the space bar toggles it.
void click(TFormRecursos* dialog, Tick tick) {
    // Digital kinds are listed on the first tab and the others on the second, so the kind's list
    // is the one shown, as it would be for a user.
    dialog->findChild<QTabWidget*>("PageControlRecursos")->setCurrentIndex(isDigital(tick.kind) ? 0 : 1);
    QListWidget* list = dialog->list(tick.kind);
    list->setFocus();
    list->setCurrentRow(tick.slot);
    QTest::keyClick(list, Qt::Key_Space);
}

// Only a fully checked item counts as ticked.
bool ticked(TFormRecursos* dialog, Tick tick) {
    return dialog->list(tick.kind)->item(tick.slot)->checkState() == Qt::Checked;
}

// Opens the dialog from the menu and runs `clicks` in it, then presses `button`.
void inResources(ProgramFixture& program, std::function<void(TFormRecursos*)> clicks, const char* button) {
    // The handler is registered before the action is triggered because it must run while the modal
    // dialog is open. A dialog that is not a TFormRecursos reaches `clicks` as null from
    // qobject_cast.
    ProgramFixture::whenModal([clicks = std::move(clicks), button](QDialog* dialog) {
        clicks(qobject_cast<TFormRecursos*>(dialog));
        dialog->findChild<QPushButton*>(button)->click();
    });
    program.main().actions().definir->trigger();
}

// The boards in `fitted` are set before the document is made. Then `clicked` is ticked in the
// dialog, and a non-null `message` is the warning that refuses it.
struct RuleCase {
    const Variant* variant;
    std::vector<Tick> fitted;
    Tick clicked;
    const char* message; // nullptr: the tick stays
};

class SlotRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SlotRule, RefusedTickIsUndoneWithItsMessage) {
    const RuleCase& c = GetParam();
    ProgramFixture program(*c.variant);
    FittedBoards boards;
    for (const Tick& t : c.fitted)
        boards.set(t.kind, t.slot, true);
    program.newDocument(boards);
    // The tick is read inside the dialog, before Cancelar, because Cancelar leaves the document's
    // boards as they were.
    bool after = false;
    inResources(
        program,
        [&](TFormRecursos* dialog) {
            click(dialog, c.clicked);
            after = ticked(dialog, c.clicked);
        },
        "ButtonCancelar");
    // A refused tick is undone at once, so `after` is false exactly when a message is expected.
    EXPECT_EQ(after, c.message == nullptr);
    if (c.message) {
        ASSERT_EQ(program.messages.shown.size(), 1u);
        // The whole message is compared: its text, the "Advertencia" title, the information icon
        // and the single OK button.
        EXPECT_EQ(program.messages.shown[0],
                  (Message{c.message, "Advertencia", MessageIcon::Information, MessageButtons::Ok}));
    } else {
        EXPECT_TRUE(program.messages.shown.empty());
    }
}

// Cases are named after the program with "Rule" and their index. For example, the fifth case is
// Knp23 in slots 1 and 3: it is allowed in dorva2, while the sixth case shows dorva1 refusing the
// same boards.
INSTANTIATE_TEST_SUITE_P(
    Rules, SlotRule,
    ::testing::Values(
        RuleCase{&Variant::dorva2(), {{BoardKind::Knt21, 2}}, {BoardKind::Kns22, 2}, kMessageDigitalSlotUsed},
        RuleCase{&Variant::dorva2(), {{BoardKind::Knc25, 4}}, {BoardKind::Knc25, 1}, kMessageKncElsewhere},
        RuleCase{&Variant::dorva2(), {{BoardKind::Kna24, 0}}, {BoardKind::Knc25, 0}, kMessageAnalogSlotUsed},
        RuleCase{&Variant::dorva2(), {{BoardKind::Knc25, 6}}, {BoardKind::Kna24, 6}, kMessageAnalogSlotUsed},
        RuleCase{&Variant::dorva2(), {{BoardKind::Knp23, 1}}, {BoardKind::Knp23, 3}, nullptr},
        RuleCase{&Variant::dorva1(), {{BoardKind::Knp23, 1}}, {BoardKind::Knp23, 3}, kMessageKnpElsewhere},
        RuleCase{&Variant::dorva1(), {{BoardKind::Knt21, 0}}, {BoardKind::Knp23, 0}, kMessageDigitalSlotUsed}),
    [](const auto& info) {
        return std::string(info.param.variant->programName) + "Rule" + std::to_string(info.index);
    });

// Seven ticks fill the rack. The eighth, Knc25 in slot 5, is refused with one message, and
// unticking Knt21 in slot 0 then leaves six boards.
TEST(ResourcesDialog, SevenBoardsAtMost) {
    ProgramFixture program;
    const std::vector<Tick> seven{{BoardKind::Knt21, 0}, {BoardKind::Knt21, 1}, {BoardKind::Kns22, 2},
                                  {BoardKind::Kns22, 3}, {BoardKind::Knp23, 4}, {BoardKind::Kna24, 0},
                                  {BoardKind::Kna24, 1}};
    program.newDocument();
    inResources(
        program,
        [&](TFormRecursos* dialog) {
            for (const Tick& t : seven)
                click(dialog, t);
            EXPECT_TRUE(program.messages.shown.empty());
            click(dialog, {BoardKind::Knc25, 5});
            EXPECT_FALSE(ticked(dialog, {BoardKind::Knc25, 5}));
            // Unticking a board of a full rack is no eighth board.
            click(dialog, {BoardKind::Knt21, 0});
            EXPECT_FALSE(ticked(dialog, {BoardKind::Knt21, 0}));
        },
        "ButtonAceptar");
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].text, boardLimitMessage());
    // The two Kns22 boards in slots 2 and 3 give 12 outputs each, which makes 24.
    EXPECT_EQ(program.doc().boards.count(), 6);
    EXPECT_EQ(program.doc().digitalOutputs.size(), 24u);
}

TEST(ResourcesDialog, CancelarAndTheCloseBoxKeepTheTicksAndTables) {
    ProgramFixture program;
    FittedBoards boards;
    boards.set(BoardKind::Kns22, 0, true);
    program.newDocument(boards);
    // The empty string stands for the close box; `*button` is false only for it.
    for (const char* button : {"ButtonCancelar", ""}) {
        ProgramFixture::whenModal([button](QDialog* dialog) {
            auto* resources = qobject_cast<TFormRecursos*>(dialog);
            click(resources, {BoardKind::Kns22, 0});
            click(resources, {BoardKind::Knt21, 3});
            if (*button)
                dialog->findChild<QPushButton*>(button)->click();
            else
                dialog->close();
        });
        program.main().actions().definir->trigger();
        // After Cancelar or closing, the boards are unchanged: Kns22 in slot 0 stays despite its
        // untick, and Knt21 in slot 3 is not added. The single Kns22 keeps 12 outputs, and there
        // are no digital inputs.
        EXPECT_EQ(program.doc().boards, boards) << button;
        EXPECT_EQ(program.doc().digitalOutputs.size(), 12u);
        EXPECT_TRUE(program.doc().digitalInputs.empty());
    }
}

TEST(ResourcesDialog, AceptarRebuildsTheBoardTables) {
    ProgramFixture program;
    program.newDocument();
    EXPECT_TRUE(program.doc().digitalOutputs.empty());
    inResources(
        program,
        [](TFormRecursos* dialog) {
            click(dialog, {BoardKind::Kns22, 2});
        },
        "ButtonAceptar");
    ASSERT_EQ(program.doc().digitalOutputs.size(), 12u);
    // Aceptar builds the Kns22 table at once, and its first key is OdC01.
    EXPECT_EQ(program.doc().digitalOutputs.rows[0].key, "OdC01");
    program.main().tree().areaNode(kAreaDigitalIo)->setExpanded(true);
    EXPECT_TRUE(program.main().tree().areaNode(kAreaDigitalIo)->isExpanded());
}

} // namespace
} // namespace dorva::ui::test
