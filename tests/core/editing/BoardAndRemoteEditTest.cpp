/*
 * Tests how edits applied to a Workspace reach the per-slot stores behind the board-built tables
 * and the remote group tables, and how their undo reverses them. A row edit goes through
 * applyEdit, which is expected to write the row, carry the value into the slot store, report the
 * changed rows and return an undo edit. rebuildBoards then regenerates the rows from the stores,
 * so the edit must survive it. The remote tests expect a type or link change to reset or move the
 * group's entries, with the pick lists following.
 */
#include "../logic/LogicFixture.h"

#include "core/document/Identifiers.h"
#include "core/editing/DocumentEdit.h"
#include "core/editing/RemoteEdits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace dorva {
namespace {

using namespace test;

// Fixture with one board of each kind fitted. rebuildBoards must run after the boards are
// assigned, so the board-built tables exist before any edit. Store indices follow the slot
// letters, as in knpStore(2) for the KNP in C and kns[1] for the KNS in B.
struct Rack {
    explicit Rack(const Variant& v) : ws(v, ',') {
        ws.document().boards = boardsOf({{KNP, 'C'}, {KNT, 'A'}, {KNS, 'B'}, {KNC, 'A'}, {KNA, 'B'}});
        ws.rebuildBoards();
    }
    ConfigDocument& doc() { return ws.document(); }
    Workspace ws;
};

// A row edit of a board-built table and where its slot store keeps the value.
struct StoreCase {
    // Used as the suffix of the instance name.
    const char* name;
    TableId table;
    // Built per Variant because power output, monostable and KNP input keys differ between the two
    // generations.
    std::function<std::string(const Variant&)> key;
    // Column and text pairs written by the single row edit, in order.
    std::vector<std::pair<int, std::string>> columns;
    // Reads the store back, joining several values with "|".
    std::function<std::string(const ConfigDocument&)> stored;
};

// KNT, KNS and analog input keys take no Variant, so their lambdas ignore it.
const StoreCase kStoreCases[]{
    {"PowerOutputCodes", TableId::PowerOutputs, [](const Variant& v) { return powerOutputKey(v, 2, 3); },
     {{col::powerOutput::code, "7,1,5;"}, {col::powerOutput::commandCode, "*3,0;"}},
     [](const ConfigDocument& d) {
         return d.knpStore(2).outputs[3].equationCode + "|" + d.knpStore(2).outputs[3].commandCode;
     }},
    {"MonostableTime", TableId::Monostables, [](const Variant& v) { return monostableKey(v, 2, 1); },
     {{col::monostable::time, "102"}}, [](const ConfigDocument& d) { return d.knpStore(2).monostableTimes[1]; }},
    {"KnpInputFilterAndAlias", TableId::DigitalInputs, [](const Variant& v) { return knpInputKey(v, 2, 1); },
     {{col::digitalInput::filterTime, "6"}, {col::digitalInput::description, "Puerta"}},
     [](const ConfigDocument& d) {
         return d.knpStore(2).inputs[1].filterTime + "|" + d.knpStore(2).inputs[1].description;
     }},
    {"KntInputFilterAndAlias", TableId::DigitalInputs, [](const Variant&) { return kntInputKey(0, 11); },
     {{col::digitalInput::filterTime, "651"}, {col::digitalInput::description, "Fin de carrera"}},
     [](const ConfigDocument& d) {
         return d.stores.knt[0].inputs[11].filterTime + "|" + d.stores.knt[0].inputs[11].description;
     }},
    {"DigitalOutputDefault", TableId::DigitalOutputs, [](const Variant&) { return digitalOutputKey(1, 4); },
     {{col::digitalOutput::defaultValue, "Cerrado"}, {col::digitalOutput::code, "7,2,0;"}},
     [](const ConfigDocument& d) {
         return d.stores.kns[1].outputs[4].equationCode + "|" + d.stores.kns[1].outputs[4].defaultValue;
     }},
    {"AnalogInputAlias", TableId::AnalogInputs, [](const Variant&) { return analogInputKey(2); },
     {{col::analogInput::alias, "Tensión barra"}},
     [](const ConfigDocument& d) { return d.stores.analogInputAliases[2]; }},
};

class BoardRowEdit : public ::testing::TestWithParam<std::tuple<const Variant*, StoreCase>> {};

TEST_P(BoardRowEdit, ReachesTheSlotStoreSurvivesARebuildAndUndoes) {
    const auto& [variant, c] = GetParam();
    Rack rack(*variant);
    const std::string key = c.key(*variant);
    // Captured before the edit, so the test can prove the edit changed the store and that undo
    // restores it exactly.
    const std::string storedBefore = c.stored(rack.doc());
    const AppliedEdit applied = applyEdit(rack.ws, rowEdit(*variant, c.table, key, c.columns));

    // Joins the written texts in column order, for example "6|Puerta" for the KNP input case.
    std::string expected;
    for (const auto& [column, text] : c.columns) {
        if (!expected.empty()) expected += "|";
        expected += text;
    }
    // The store helpers list the values in the same order as the columns written.
    std::string stored = c.stored(rack.doc());
    // The digital output helper reads the equation code first, while its columns write the default
    // first, so the halves are swapped: "7,2,0;|Cerrado" becomes "Cerrado|7,2,0;".
    if (c.table == TableId::DigitalOutputs) {
        const auto bar = stored.find('|');
        stored = stored.substr(bar + 1) + "|" + stored.substr(0, bar);
    }
    EXPECT_EQ(stored, expected);
    EXPECT_NE(storedBefore, c.stored(rack.doc()));
    // The edit must also report the rows it touched in its table.
    EXPECT_FALSE(applied.changes.rowsOf(c.table).empty());

    // The rows are rebuilt from the stores: the edit stands.
    rack.ws.rebuildBoards();
    // Every written column must read back from the regenerated row.
    for (const auto& [column, text] : c.columns) EXPECT_EQ(tableOf(rack.doc(), c.table).at(key).field(column), text);

    applyEdit(rack.ws, applied.undo);
    EXPECT_EQ(c.stored(rack.doc()), storedBefore);
}

// Runs each store case under both programs, naming the instance by program, then case.
INSTANTIATE_TEST_SUITE_P(Programs, BoardRowEdit, ::testing::Combine(::testing::ValuesIn(kPrograms),
                                                                     ::testing::ValuesIn(kStoreCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)->programName) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The wear board slot and an analog output's input code are stored values outside the generated
// rows. The analog edit carries its input code as an extra value beside the row columns.
TEST(BoardRowEdit, WearBoardAndAnalogOutputCodeReachTheirStores) {
    Rack rack(Variant::dorva2());
    const AppliedEdit wear =
        applyEdit(rack.ws, rowEdit(Variant::dorva2(), TableId::WearBoard, "KNP-23", {{col::wearBoard::letter, "C"}}));
    EXPECT_EQ(rack.doc().stores.wearBoardSlot, "C");

    DocumentEdit output = rowEdit(Variant::dorva2(), TableId::AnalogOutputs, analogOutputKey(1, 5),
                                  {{col::analogOutput::text, "IaI2"}});
    // Slot 1 and output 5 appear in the reference as in analogOutputKey(1, 5).
    output.values.push_back({{ValueId::AnalogOutputInputCode, 1, 0, 5}, "0,1;"});
    const AppliedEdit analog = applyEdit(rack.ws, output);
    EXPECT_EQ(rack.doc().stores.kna[1].inputCodes[5], "0,1;");
    rack.ws.rebuildBoards();
    EXPECT_EQ(rack.doc().stores.wearBoardSlot, "C");
    EXPECT_EQ(rack.doc().analogOutputs.at(analogOutputKey(1, 5)).field(col::analogOutput::text), "IaI2");

    // Undone in the reverse order of application; both stores must return to their empty values.
    applyEdit(rack.ws, analog.undo);
    applyEdit(rack.ws, wear.undo);
    EXPECT_EQ(rack.doc().stores.kna[1].inputCodes[5], std::string(kEmptyInputCode));
    EXPECT_EQ(rack.doc().stores.wearBoardSlot, "");
}

class RemoteEdit : public ::testing::TestWithParam<const Variant*> {};

// Group 1 (key "OnB") is set to the level type by hand, and its level associations are filled with
// non-default entries so that a reset is visible.
TEST_P(RemoteEdit, OutputTypeChangeResetsEveryAssociationOfTheOldTypeAndUndoGivesThemBack) {
    const Variant& v = *GetParam();
    Workspace ws(v, ',');
    ConfigDocument& doc = ws.document();
    doc.remoteOutputTypes.rows[1].field(col::remoteOutput::type) = "Nivel";
    auto& level = doc.remoteOutputAssociations(RemoteKind::Level, 1);
    for (auto& entry : level) entry = {"7,3,0;", "0"};
    const auto levelBefore = level;
    const int variables = doc.remoteVariables(RemoteKind::Level);
    EXPECT_EQ(variables, v.remoteLevelVariables);

    // Switching to analog must reset every level association of the group to the empty equation
    // code with state "2".
    const AppliedEdit applied = applyEdit(ws, remoteOutputTypeEdit(doc, 1, "Analogica"));
    EXPECT_EQ(doc.remoteOutputTypes.at("OnB").field(col::remoteOutput::type), "Analogica");
    for (const RemoteEntry& entry : doc.remoteOutputAssociations(RemoteKind::Level, 1))
        EXPECT_EQ(entry, (RemoteEntry{std::string(kEmptyEquationCode), "2"}));

    // Undo must restore both the type and each association saved in levelBefore.
    applyEdit(ws, applied.undo);
    EXPECT_EQ(doc.remoteOutputTypes.at("OnB").field(col::remoteOutput::type), "Nivel");
    EXPECT_EQ(doc.remoteOutputAssociations(RemoteKind::Level, 1), levelBefore);

    // The same type again resets nothing.
    applyEdit(ws, remoteOutputTypeEdit(doc, 1, "Nivel"));
    EXPECT_EQ(doc.remoteOutputAssociations(RemoteKind::Level, 1), levelBefore);
}

// Group 2 (key "InC") starts as a level input with one alias. The pick lists are rebuilt so
// "InC01" is offered among the remote level inputs before the link changes it.
TEST_P(RemoteEdit, InputLinkMovesTheDescriptionsToTheNewTypeAndRebuildsThePickLists) {
    const Variant& v = *GetParam();
    Workspace ws(v, ',');
    ConfigDocument& doc = ws.document();
    setRemoteInputType(doc, 'C', "Nivel");
    doc.remoteInputAliases(RemoteKind::Level, 2)[0] = {"Nivel viejo", "0"};
    ws.rebuildRemotePickLists();
    const auto& lists = ws.pickLists();
    auto offers = [](const std::vector<std::string>& list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    };
    ASSERT_TRUE(offers(lists.remoteLevelInputs, "InC01"));

    // One link line per level variable; each is expected to become the value of a command alias.
    const std::vector<std::string> lines(static_cast<std::size_t>(v.remoteLevelVariables), "LOC001-IdA01-Bomba");
    const AppliedEdit applied =
        applyEdit(ws, remoteInputLinkEdit(doc, 2, {"Mando", "OnD", "LOC001", "otro.qx2"}, lines));
    const Row& row = doc.remoteInputTypes.at("InC");
    // The four link fields land in the first four fields of the group's row, in order.
    EXPECT_EQ(row.fields[0] + row.fields[1] + row.fields[2] + row.fields[3], "MandoOnDLOC001otro.qx2");
    // The old level alias is cleared to an empty description with state "2".
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Level, 2)[0], (RemoteEntry{"", "2"}));
    for (const RemoteEntry& entry : doc.remoteInputAliases(RemoteKind::Command, 2))
        EXPECT_EQ(entry.value, "LOC001-IdA01-Bomba");
    // The pick lists must follow without a manual rebuild: "InC01" leaves the level list and joins
    // the command list.
    EXPECT_FALSE(offers(lists.remoteLevelInputs, "InC01"));
    EXPECT_TRUE(offers(lists.commands, "InC01"));

    // Undo brings back the old level alias, clears the command aliases and moves "InC01" back.
    applyEdit(ws, applied.undo);
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Level, 2)[0], (RemoteEntry{"Nivel viejo", "0"}));
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Command, 2)[0].value, "");
    EXPECT_TRUE(offers(lists.remoteLevelInputs, "InC01"));
    EXPECT_FALSE(offers(lists.commands, "InC01"));
}

INSTANTIATE_TEST_SUITE_P(Programs, RemoteEdit, ::testing::ValuesIn(kPrograms), programName);

} // namespace
} // namespace dorva
