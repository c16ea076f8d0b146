#pragma once
// A small bay of either program: a KNT-21 in A, a KNP-23, a KNS-22 in C and a KNC-25 in D; remote
// input B of level type, C of command type, D analog; remote outputs E level, F command, G analog.

#include "../logic/LogicFixture.h"

#include "core/document/Identifiers.h"
#include "core/logic/PickerResults.h"

#include <memory>

namespace dorva::test {

// The KNP-23 slot: the first generation's rack takes it in A only.
inline int knpSlot(const Variant& v) { return v.knpPerSlot ? 1 : 0; }

inline std::unique_ptr<Workspace> makeBay(const Variant& v) {
    auto ws = std::make_unique<Workspace>(v, ',');
    ConfigDocument& doc = ws->document();
    doc.boards = boardsOf({{KNT, 'A'}, {KNS, 'C'}, {KNC, 'D'}});
    doc.boards.set(KNP, knpSlot(v), true);
    ws->rebuildBoards();
    setRemoteInputType(doc, 'B', "Nivel");
    setRemoteInputType(doc, 'C', "Mando");
    setRemoteInputType(doc, 'D', "Analogica");
    ws->rebuildRemotePickLists();
    doc.remoteOutputTypes.rows[4].field(col::remoteOutput::type) = "Nivel";
    doc.remoteOutputTypes.rows[5].field(col::remoteOutput::type) = "Mando";
    doc.remoteOutputTypes.rows[6].field(col::remoteOutput::type) = "Analogica";
    return ws;
}

inline void setText(Table& table, std::size_t row, std::size_t column, const std::string& text) {
    table.rows.at(row).field(column) = text;
}

inline void setLevelAssociation(ConfigDocument& doc, int group, int variable, const std::string& text) {
    doc.remoteOutputAssociations(RemoteKind::Level, group).at(static_cast<std::size_t>(variable)).value =
        encodeEquation(tokensOf(doc.variant(), text));
}

} // namespace dorva::test
