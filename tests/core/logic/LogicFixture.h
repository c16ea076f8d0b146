#pragma once
// A workspace of either program with boards and remote types set the way a test states them.

#include "core/logic/EquationParser.h"
#include "core/logic/PickCodes.h"
#include "core/logic/TokenTable.h"
#include "core/logic/Workspace.h"
#include "core/text/Lines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace dorva::test {

using Fitted = std::initializer_list<std::pair<BoardKind, char>>;

// Both programs, for suites that run once per program, named after it.
inline const Variant* const kPrograms[]{&Variant::dorva2(), &Variant::dorva1()};
inline std::string programName(const ::testing::TestParamInfo<const Variant*>& info) {
    return std::string(info.param->programName);
}

inline FittedBoards boardsOf(Fitted boards) {
    FittedBoards fitted;
    for (const auto& [kind, letter] : boards) fitted.set(kind, letter - 'A', true);
    return fitted;
}

// The remote input of `letter` typed "Nivel", "Mando" or "Analogica".
inline void setRemoteInputType(ConfigDocument& doc, char letter, const std::string& type) {
    doc.remoteInputTypes.rows.at(static_cast<std::size_t>(letter - 'A')).field(col::remoteInput::type) = type;
}

// The tokens of a text as far as they read, usable or not as the boards stand.
inline std::vector<Token> tokensOf(const Variant& v, std::string_view text) { return readTokens(v, text); }

// A text and the code the program stores beside it, written together as every edit writes them.
inline void setEquation(const ConfigDocument& doc, Row& row, std::size_t textCol, std::size_t codeCol,
                        const std::string& text) {
    row.field(textCol) = text;
    row.field(codeCol) = encodeEquation(tokensOf(doc.variant(), text));
}
inline void setCommand(const ConfigDocument& doc, Row& row, std::size_t textCol, std::size_t codeCol,
                       const std::string& text) {
    row.field(textCol) = text;
    row.field(codeCol) = doc.variant().emptyCommandCode();
    for (const Token& t : tokensOf(doc.variant(), text))
        if (t.kind == kTokenRemoteInput) row.field(codeCol) = encodeCommandCode(doc.variant(), t.slot, t.index);
}

inline constexpr BoardKind KNT = BoardKind::Knt21;
inline constexpr BoardKind KNS = BoardKind::Kns22;
inline constexpr BoardKind KNP = BoardKind::Knp23;
inline constexpr BoardKind KNA = BoardKind::Kna24;
inline constexpr BoardKind KNC = BoardKind::Knc25;

} // namespace dorva::test
