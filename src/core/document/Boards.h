#pragma once
// The five board kinds and the ticks that say which slot holds which board.

#include <array>
#include <cstdint>
#include <string_view>

namespace dorva {

enum class BoardKind { Knt21, Kns22, Knp23, Kna24, Knc25 };

inline constexpr std::array<BoardKind, 5> kBoardKinds{BoardKind::Knt21, BoardKind::Kns22, BoardKind::Knp23,
                                                      BoardKind::Kna24, BoardKind::Knc25};

constexpr std::string_view boardName(BoardKind kind) {
    constexpr std::array<std::string_view, 5> names{"KNT-21", "KNS-22", "KNP-23", "KNA-24", "KNC-25"};
    return names[static_cast<int>(kind)];
}

// Digital boards share slots A .. F, analog boards A .. G.
constexpr int slotCount(BoardKind kind) {
    return (kind == BoardKind::Kna24 || kind == BoardKind::Knc25) ? 7 : 6;
}

constexpr bool isDigital(BoardKind kind) { return slotCount(kind) == 6; }

struct FittedBoards {
    std::array<std::uint8_t, 5> masks{}; // bit i: slot 'A' + i ticked

    bool fitted(BoardKind kind, int slot) const {
        return slot >= 0 && slot < slotCount(kind) && (masks[static_cast<int>(kind)] >> slot) & 1;
    }
    void set(BoardKind kind, int slot, bool on) {
        auto& mask = masks[static_cast<int>(kind)];
        if (on)
            mask = static_cast<std::uint8_t>(mask | (1u << slot));
        else
            mask = static_cast<std::uint8_t>(mask & ~(1u << slot));
    }
    bool any(BoardKind kind) const { return masks[static_cast<int>(kind)] != 0; }
    int count() const {
        int n = 0;
        for (auto mask : masks)
            for (int i = 0; i < 8; ++i) n += (mask >> i) & 1;
        return n;
    }
    void clear() { masks = {}; }
    bool operator==(const FittedBoards&) const = default;
};

} // namespace dorva
