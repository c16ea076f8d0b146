/*
 * Settles a click on a slot box of the rack. clickSlot toggles the tick, then applySlotRules
 * undoes ticks that break the single-board or shared-slot rules, then applyBoardLimit undoes the
 * current tick when too many boards remain. Each undone tick adds a warning, and the messages come
 * back in that order with the ticks as they end up.
 */
#include "core/logic/SlotRules.h"

namespace dorva {
namespace {

Message warning(std::string text) { return Message{std::move(text), kTitleWarning, MessageIcon::Information}; }

// A kind the rack holds only once: ticking it elsewhere takes the new tick away again.
void singleBoardRule(SlotClick& click, BoardKind kind, int current, const char* message) {
    // A warning is added for each other slot found holding the kind, so two such slots give two
    // messages.
    for (int s = 0; s < slotCount(kind); ++s)
        if (s != current && click.ticks.fitted(kind, s)) {
            click.ticks.set(kind, current, false);
            click.messages.push_back(warning(message));
        }
}

// Slots shared with the other kinds of `others`: the changed list gives way.
template <std::size_t N>
void sharedSlotRule(SlotClick& click, BoardKind kind, const std::array<BoardKind, N>& others, const char* message) {
    // Every slot of the changed kind is checked, not only the clicked one. That kind's tick gives
    // way wherever a board of the same group shares the slot, with one warning for each slot
    // cleared.
    for (int s = 0; s < slotCount(kind); ++s) {
        if (!click.ticks.fitted(kind, s)) continue;
        for (BoardKind other : others)
            if (other != kind && click.ticks.fitted(other, s)) {
                click.ticks.set(kind, s, false);
                click.messages.push_back(warning(message));
                break;
            }
    }
}

} // namespace

std::string boardLimitMessage() {
    // Twenty blanks come before the carriage return that starts the second line of the message.
    return "No existe espacio físico para este recurso" + std::string(20, ' ') + "\rMáximo permitido = 7 placas";
}

SlotClick applySlotRules(const Variant& variant, FittedBoards ticks, BoardKind kind, int current) {
    SlotClick click{ticks, {}};
    // An out-of-range current slot leaves the ticks as given, with no message.
    if (current < 0 || current >= slotCount(kind)) return click;
    constexpr std::array<BoardKind, 3> digital{BoardKind::Knt21, BoardKind::Kns22, BoardKind::Knp23};
    constexpr std::array<BoardKind, 2> analog{BoardKind::Kna24, BoardKind::Knc25};
    switch (kind) {
    case BoardKind::Knp23:
        // KNP-23 is held to one board only where the variant allows one. It then falls through to
        // the digital shared-slot rule.
        if (variant.maxKnpBoards == 1) singleBoardRule(click, kind, current, kMessageKnpElsewhere);
        [[fallthrough]];
    case BoardKind::Knt21:
    case BoardKind::Kns22:
        sharedSlotRule(click, kind, digital, kMessageDigitalSlotUsed);
        break;
    case BoardKind::Knc25:
        // KNC-25 is always single, and then shares the analog slots with KNA-24.
        singleBoardRule(click, kind, current, kMessageKncElsewhere);
        [[fallthrough]];
    case BoardKind::Kna24:
        sharedSlotRule(click, kind, analog, kMessageAnalogSlotUsed);
        break;
    }
    return click;
}

SlotClick applyBoardLimit(FittedBoards ticks, BoardKind kind, int current) {
    SlotClick click{ticks, {}};
    // The limit is tested after the other rules, so a tick they have already removed does not
    // count toward it.
    if (click.ticks.count() > kMaxBoards && current >= 0 && current < slotCount(kind)) {
        click.ticks.set(kind, current, false);
        click.messages.push_back(warning(boardLimitMessage()));
    }
    return click;
}

SlotClick clickSlot(const Variant& variant, FittedBoards ticks, BoardKind kind, int slot, int current) {
    if (slot < 0 || slot >= slotCount(kind)) return SlotClick{ticks, {}};
    // The toggled slot can differ from `current`, and the rules untick `current`, not `slot`.
    ticks.set(kind, slot, !ticks.fitted(kind, slot));
    SlotClick click = applySlotRules(variant, ticks, kind, current);
    SlotClick limited = applyBoardLimit(click.ticks, kind, current);
    click.ticks = limited.ticks;
    click.messages.insert(click.messages.end(), limited.messages.begin(), limited.messages.end());
    return click;
}

} // namespace dorva
