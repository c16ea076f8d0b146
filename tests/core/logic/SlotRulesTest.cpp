/*
 * Tests the slot rules that decide which boards stay ticked when a slot is clicked. Each parameter
 * case gives a variant, the boards fitted before, a board kind and a slot letter, and expects the
 * ticks and message texts that clickSlot returns. Every message must also carry the same title and
 * the information icon. Separate tests pin the exact board-limit text, unticking and reticking in
 * a full rack, the current-item argument, and applySlotRules clearing more than one conflict in a
 * single call.
 */
#include "LogicFixture.h"

#include "core/logic/SlotRules.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

// One click scenario. The slot is a letter, and name becomes the test name suffix, so each name
// must be unique and a valid identifier.
struct ClickCase {
    const char* name;
    const Variant* variant;
    FittedBoards before;
    BoardKind kind;
    char slot;
    FittedBoards after;
    std::vector<std::string> messages;
};

class ClickingASlot : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickingASlot, GivesTicksAndMessagesInOrder) {
    const ClickCase& c = GetParam();
    // Subtracting 'A' gives the zero-based slot index, so 'A' is 0 and 'G' is 6; for KNT, index 6
    // is expected to change nothing.
    const SlotClick click = clickSlot(*c.variant, c.before, c.kind, c.slot - 'A');
    EXPECT_EQ(click.ticks, c.after);
    std::vector<std::string> texts;
    for (const Message& m : click.messages) {
        texts.push_back(m.text);
        EXPECT_EQ(m.title, "Advertencia");
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    // Comparing whole vectors checks the order of the messages as well as their count.
    EXPECT_EQ(texts, c.messages);
}

const Variant* const v2 = &Variant::dorva2();
const Variant* const v1 = &Variant::dorva1();
// Seven boards, which is the limit in boardLimitMessage. KNT at 'A' and KNA at 'A' coexist because
// digital and analog boards share no slots.
const FittedBoards sevenBoards = boardsOf({{KNT, 'A'}, {KNT, 'B'}, {KNS, 'C'}, {KNP, 'D'}, {KNP, 'E'}, {KNA, 'A'}, {KNC, 'B'}});

INSTANTIATE_TEST_SUITE_P(
    Rules, ClickingASlot,
    ::testing::Values(
        ClickCase{"FreeSlot", v2, {}, KNT, 'A', boardsOf({{KNT, 'A'}}), {}},
        ClickCase{"Untick", v2, boardsOf({{KNT, 'A'}}), KNT, 'A', {}, {}},
        ClickCase{"DigitalSlotTaken", v2, boardsOf({{KNT, 'C'}}), KNS, 'C', boardsOf({{KNT, 'C'}}),
                  {kMessageDigitalSlotUsed}},
        ClickCase{"KnpOnKnsSlot", v2, boardsOf({{KNS, 'F'}}), KNP, 'F', boardsOf({{KNS, 'F'}}), {kMessageDigitalSlotUsed}},
        ClickCase{"DigitalAndAnalogShareNoSlots", v2, boardsOf({{KNT, 'A'}}), KNA, 'A', boardsOf({{KNT, 'A'}, {KNA, 'A'}}), {}},
        ClickCase{"AnalogSlotTaken", v2, boardsOf({{KNC, 'G'}}), KNA, 'G', boardsOf({{KNC, 'G'}}), {kMessageAnalogSlotUsed}},
        ClickCase{"SecondKnc", v2, boardsOf({{KNC, 'E'}}), KNC, 'B', boardsOf({{KNC, 'E'}}), {kMessageKncElsewhere}},
        ClickCase{"KncOnKnaSlot", v2, boardsOf({{KNA, 'B'}}), KNC, 'B', boardsOf({{KNA, 'B'}}), {kMessageAnalogSlotUsed}},
        ClickCase{"SixKnpInSecondGeneration", v2, boardsOf({{KNP, 'A'}, {KNP, 'B'}}), KNP, 'C',
                  boardsOf({{KNP, 'A'}, {KNP, 'B'}, {KNP, 'C'}}), {}},
        ClickCase{"SecondKnpInFirstGeneration", v1, boardsOf({{KNP, 'B'}}), KNP, 'D', boardsOf({{KNP, 'B'}}),
                  {kMessageKnpElsewhere}},
        ClickCase{"FirstGenerationKnpOnTakenSlot", v1, boardsOf({{KNT, 'D'}}), KNP, 'D', boardsOf({{KNT, 'D'}}),
                  {kMessageDigitalSlotUsed}},
        ClickCase{"EighthBoard", v2, sevenBoards, KNS, 'F', sevenBoards, {boardLimitMessage()}},
        ClickCase{"EighthBoardOnTakenSlotGetsOnlyTheSlotMessage", v2, sevenBoards, KNS, 'A', sevenBoards,
                  {kMessageDigitalSlotUsed}},
        ClickCase{"OutOfRangeSlotChangesNothing", v2, {}, KNT, 'G', {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(SlotRules, SevenBoardMessageHasItsBlanksAndCarriageReturn) {
    EXPECT_EQ(boardLimitMessage(), "No existe espacio físico para este recurso                    \rMáximo permitido = 7 placas");
}

TEST(SlotRules, ClickOnTickedItemOfFullRackUnticksIt) {
    // The rack holds 7, so unticking is no limit case; ticking again gives 7 once more.
    const SlotClick off = clickSlot(Variant::dorva2(), sevenBoards, KNT, 0);
    // Unticking KNT at slot 0 leaves 6 boards and raises no message.
    EXPECT_EQ(off.ticks.count(), 6);
    EXPECT_TRUE(off.messages.empty());
    const SlotClick on = clickSlot(Variant::dorva2(), off.ticks, KNT, 0);
    // Ticking the same item again restores exactly the original seven.
    EXPECT_EQ(on.ticks, sevenBoards);
    EXPECT_TRUE(on.messages.empty());
}

TEST(SlotRules, LimitTakesTheTickOfTheCurrentItem) {
    // The space bar ticks the current item; should another item be toggled, the current one goes.
    const FittedBoards full = boardsOf({{KNT, 'A'}, {KNT, 'B'}, {KNS, 'C'}, {KNP, 'D'}, {KNP, 'E'}, {KNA, 'A'}, {KNC, 'B'}});
    // The fifth argument is the current item, 4, which is KNP at 'E'. The rack is full, so the new
    // KNP tick at 'F' stands and the tick at 'E' is cleared, with a single message.
    const SlotClick click = clickSlot(Variant::dorva2(), full, KNP, 5, 4);
    EXPECT_EQ(click.ticks, boardsOf({{KNT, 'A'}, {KNT, 'B'}, {KNS, 'C'}, {KNP, 'D'}, {KNP, 'F'}, {KNA, 'A'}, {KNC, 'B'}}));
    EXPECT_EQ(click.messages.size(), 1u);
}

TEST(SlotRules, EveryConflictFoundInOnePassShowsItsMessage) {
    // Ticks set by a file are not checked; the next tick handler of that list finds both.
    const FittedBoards fromFile = boardsOf({{KNT, 'A'}, {KNT, 'B'}, {KNS, 'A'}, {KNP, 'B'}});
    // Both KNT ticks clash with KNS at 'A' and KNP at 'B'. Both are cleared, and each clash adds
    // its own message.
    const SlotClick click = applySlotRules(Variant::dorva2(), fromFile, KNT, 0);
    EXPECT_EQ(click.ticks, boardsOf({{KNS, 'A'}, {KNP, 'B'}}));
    EXPECT_EQ(click.messages.size(), 2u);
}

} // namespace
} // namespace dorva
