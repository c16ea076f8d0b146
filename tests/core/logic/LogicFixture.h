#pragma once
// A workspace of either program with boards and remote types set the way a test states them.

#include "core/logic/Workspace.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace dorva::test {

using Fitted = std::initializer_list<std::pair<BoardKind, char>>;

inline FittedBoards boardsOf(Fitted boards) {
    FittedBoards fitted;
    for (const auto& [kind, letter] : boards) fitted.set(kind, letter - 'A', true);
    return fitted;
}

// The remote input of `letter` typed "Nivel", "Mando" or "Analogica".
inline void setRemoteInputType(ConfigDocument& doc, char letter, const std::string& type) {
    doc.remoteInputTypes.rows.at(static_cast<std::size_t>(letter - 'A')).field(col::remoteInput::type) = type;
}

inline constexpr BoardKind KNT = BoardKind::Knt21;
inline constexpr BoardKind KNS = BoardKind::Kns22;
inline constexpr BoardKind KNP = BoardKind::Knp23;
inline constexpr BoardKind KNA = BoardKind::Kna24;
inline constexpr BoardKind KNC = BoardKind::Knc25;

} // namespace dorva::test
