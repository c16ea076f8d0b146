#pragma once
// The rules of the resources dialog while boards are ticked: one digital board per digital slot,
// one analog board per analog slot, one KNC-25 (and in the first generation one KNP-23), seven
// boards in all. Pure functions: the ticks and the click in, the new ticks and the messages out.

#include "core/common/Message.h"
#include "core/document/Boards.h"
#include "core/variant/Variant.h"

#include <vector>

namespace dorva {

inline constexpr const char* kMessageDigitalSlotUsed = "Posición utilizada por otro módulo digital";
inline constexpr const char* kMessageAnalogSlotUsed = "Posición utilizada por otro módulo analógico";
inline constexpr const char* kMessageKncElsewhere = "Módulo KNC-25 existente en otra posición";
inline constexpr const char* kMessageKnpElsewhere = "Módulo KNP-23 existente en otra posición";
std::string boardLimitMessage();

struct SlotClick {
    FittedBoards ticks;
    std::vector<Message> messages; // in the order they are shown
};

// The tick handler of list `kind`, run after the tick of its current item `current` changed.
SlotClick applySlotRules(const Variant& variant, FittedBoards ticks, BoardKind kind, int current);

// The click handler shared by the five lists: more than seven boards removes the current tick.
SlotClick applyBoardLimit(FittedBoards ticks, BoardKind kind, int current);

// One click on the check box of `slot` in list `kind` whose current item is `current`: the tick
// changes, then both handlers run on the current item. A mouse click makes its item current.
SlotClick clickSlot(const Variant& variant, FittedBoards ticks, BoardKind kind, int slot, int current);
inline SlotClick clickSlot(const Variant& variant, FittedBoards ticks, BoardKind kind, int slot) {
    return clickSlot(variant, ticks, kind, slot, slot);
}

} // namespace dorva
