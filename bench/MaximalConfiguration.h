#pragma once
// A maximal configuration of either program: seven boards as the slot rules allow, every equation
// row holding the longest valid equation (59 tokens), every level remote output used, every user
// key distinct. The benchmarks that time whole configurations share it.

#include "core/document/KeyScrambling.h"
#include "core/logic/EquationParser.h"
#include "core/logic/Workspace.h"

#include <memory>
#include <string>

namespace dorva {

// 59 tokens, the most an equation holds: every operator, parentheses, a delay, inputs of several
// groups.
inline std::string longEquation(const Variant& v) {
    const std::string knp = v.knpPerSlot ? "IdSD01 " : "IdS01 ";
    std::string text;
    for (int i = 0; i < 5; ++i) text += "( IdA0" + std::to_string(i + 1) + " & ! " + knp + ") # ";
    text += "TR 1500( IfAB & IdA12 # V ) & IdA11 & IdA10 & IdA09 & IfVU # IdA08 & IdA07 ";
    return text;
}

inline std::unique_ptr<Workspace> maximalWorkspace(const Variant& v) {
    auto ws = std::make_unique<Workspace>(v, ',');
    ConfigDocument& doc = ws->document();
    auto fit = [&](BoardKind kind, char slot) { doc.boards.set(kind, slot - 'A', true); };
    fit(BoardKind::Knt21, 'A');
    fit(BoardKind::Kns22, 'B');
    fit(BoardKind::Kns22, 'C');
    fit(BoardKind::Knp23, 'D');
    if (v.maxKnpBoards > 1) {
        fit(BoardKind::Knp23, 'E');
        fit(BoardKind::Knp23, 'F');
    } else {
        fit(BoardKind::Kns22, 'E');
        fit(BoardKind::Kns22, 'F');
    }
    fit(BoardKind::Knc25, 'A');
    ws->rebuildBoards();

    const std::string text = longEquation(v);
    const std::string code = encodeEquation(parseText(doc, text).tokens);
    auto fill = [&](Table& table, std::size_t textCol, std::size_t codeCol) {
        for (Row& row : table.rows) row.field(textCol) = text, row.field(codeCol) = code;
    };
    fill(doc.leds, col::led::text, col::led::code);
    fill(doc.mimic, col::mimic::text, col::mimic::code);
    fill(doc.powerOutputs, col::powerOutput::text, col::powerOutput::code);
    fill(doc.digitalOutputs, col::digitalOutput::text, col::digitalOutput::code);
    fill(doc.warnings, col::warning::text, col::warning::code);
    fill(doc.messages, col::message::text, col::message::code);
    fill(doc.records, col::record::text, col::record::code);
    fill(doc.opening.equations, col::manoeuvre::text, col::manoeuvre::code);
    fill(doc.closing.equations, col::manoeuvre::text, col::manoeuvre::code);
    // Level outputs hold an equation where the program says so, a single input otherwise.
    const std::string levelCode = v.levelOutputIsEquation ? code : encodeEquation(parseText(doc, "IdA01").tokens);
    for (std::size_t g = 0; g < doc.remoteOutputTypes.size(); ++g) {
        doc.remoteOutputTypes.rows[g].field(col::remoteOutput::type) = "Nivel";
        for (RemoteEntry& e : doc.remoteOutputAssociations(RemoteKind::Level, static_cast<int>(g))) e.value = levelCode;
    }
    for (std::size_t u = 0; u < doc.users.size(); ++u)
        doc.users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    return ws;
}

} // namespace dorva
