/*
 * Tests Workspace::rebuildBoards, which regenerates the board-derived tables and the pick lists
 * from the set of fitted boards and from the per-slot stores. The fixture's rebuild replaces the
 * whole board set and then rebuilds, so a test writes store values first and reads the tables
 * afterwards. The tests also check what survives a board being unticked, moved or ticked again,
 * that the checker runs after a rebuild, and that first-generation documents key power outputs
 * without a slot letter.
 */
#include "LogicFixture.h"

#include "core/logic/BoardRebuild.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

// Row keys in table order, for comparing a whole table at once.
std::vector<std::string> keys(const Table& table) {
    std::vector<std::string> k;
    for (const Row& row : table.rows) k.push_back(row.key);
    return k;
}

class BoardRebuild : public ::testing::Test {
protected:
    // The whole fitted set is replaced, so any board not listed here ends up unticked.
    void rebuild(Fitted boards) {
        ws.document().boards = boardsOf(boards);
        ws.rebuildBoards();
    }
    // doc is declared after ws, so it binds to a workspace that is already constructed.
    Workspace ws{Variant::dorva2(), ','};
    ConfigDocument& doc = ws.document();
};

TEST_F(BoardRebuild, BuildsRowsAndListsFromTheFittedBoards) {
    doc.knpStore(3).inputs[1].description = "Presion";
    doc.knpStore(3).outputs[2].equationCode = "0,1,0;7,0,0;";
    doc.knpStore(3).outputs[2].commandCode = "2,0;25,0;";
    doc.knpStore(3).monostableTimes[0] = "150";
    doc.stores.kns[4].outputs[0] = DigitalOutputEntry{"4,0,2;1,0,18;7,0,0;", "Cerrado"};
    doc.stores.kna[0].inputCodes[5] = "0,2;2,0;";
    doc.stores.analogInputAliases = {"Ia", "Ib", "Ic"};
    doc.stores.wearBoardSlot = "D";
    // The KNP sits in D, so the store filled above through knpStore(3) (slot index 3) is the one
    // its rows read.
    rebuild({{KNT, 'B'}, {KNP, 'D'}, {KNS, 'E'}, {KNA, 'A'}, {KNC, 'G'}});

    // 14 rows: the 2 KNP inputs plus the 12 KNT inputs. kntInputs has 13 entries only because of
    // its leading empty entry.
    ASSERT_EQ(doc.digitalInputs.size(), 14u);
    EXPECT_EQ(doc.digitalInputs.rows[0].key, "IdSD01"); // KNP-23 rows come first
    // The description "Presion" comes from knpStore(3).inputs[1], the KNP's second input, which is
    // row 1.
    EXPECT_EQ(doc.digitalInputs.rows[1].fields, (std::vector<std::string>{"0", "Presion", "0", "0"}));
    EXPECT_EQ(doc.digitalInputs.rows[2].key, "IdB01");
    EXPECT_EQ(keys(doc.powerOutputs),
              (std::vector<std::string>{"OdSD1A", "OdSD1B", "OdSD2A", "OdSD2B", "OdSD3A", "OdSD3B", "OdSD4A", "OdSD4B"}));
    // Row 2 is OdSD2A, fed by outputs[2]. Its texts are the stored codes decoded, each with a
    // trailing blank: "0,1,0;7,0,0;" becomes "IdB01 " and "2,0;25,0;" becomes "InC01 ".
    EXPECT_EQ(doc.powerOutputs.rows[2].field(col::powerOutput::text), "IdB01 ");
    EXPECT_EQ(doc.powerOutputs.rows[2].field(col::powerOutput::commandText), "InC01 ");
    EXPECT_EQ(doc.powerOutputs.rows[2].field(col::powerOutput::code), "0,1,0;7,0,0;");
    EXPECT_EQ(keys(doc.monostables), (std::vector<std::string>{"OdSD1", "OdSD2", "OdSD3", "OdSD4"}));
    EXPECT_EQ(doc.monostables.rows[0].field(col::monostable::time), "150");
    EXPECT_EQ(doc.wearBoard.rows.at(0).field(col::wearBoard::letter), "D");
    EXPECT_EQ(doc.digitalOutputs.rows[0].key, "OdE01");
    // The KNS in E reads kns[4]. The equation stored for its output 0 decodes to "! V ".
    EXPECT_EQ(doc.digitalOutputs.rows[0].field(col::digitalOutput::text), "! V ");
    EXPECT_EQ(keys(doc.analogInputs), (std::vector<std::string>{"IaI1", "IaI2", "IaI3"})); // whatever the slot
    EXPECT_EQ(doc.analogInputs.rows[2].field(col::analogInput::alias), "Ic");
    // kna[0] belongs to the KNA in A. Its input code 5 fills row 5 (key OaA6), and "0,2;2,0;"
    // decodes to "IaI3".
    EXPECT_EQ(doc.analogOutputs.rows[5].key, "OaA6");
    EXPECT_EQ(doc.analogOutputs.rows[5].field(col::analogOutput::text), "IaI3");

    const PickLists& lists = ws.pickLists();
    // Every pick list starts with an empty entry.
    EXPECT_EQ(lists.knpInputs, (std::vector<std::string>{"", "IdSD01", "IdSD02"}));
    EXPECT_EQ(lists.kntInputs.size(), 13u);
    EXPECT_EQ(lists.kncInputs, (std::vector<std::string>{"", "IaI1", "IaI2", "IaI3"}));
    EXPECT_EQ(lists.wearBoardSlots, (std::vector<std::string>{"", "D"}));
    EXPECT_TRUE(ws.tablesShown().digitalBranch());
    EXPECT_TRUE(ws.tablesShown().analogBranch());
}

TEST_F(BoardRebuild, UntickedKnsComesBackEmpty) {
    rebuild({{KNS, 'A'}});
    // The value is written while the KNS is fitted, then the board is unticked.
    doc.stores.kns[0].outputs[3] = DigitalOutputEntry{"1,0,18;7,0,0;", "Cerrado"};
    rebuild({});
    EXPECT_TRUE(doc.digitalOutputs.empty());
    EXPECT_FALSE(ws.tablesShown().digitalBranch());
    rebuild({{KNS, 'A'}});
    ASSERT_EQ(doc.digitalOutputs.size(), 12u);
    // After the untick, the KNS store comes back cleared: the default "Abierto" and only the end
    // triple.
    EXPECT_EQ(doc.digitalOutputs.rows[3].field(col::digitalOutput::defaultValue), "Abierto");
    EXPECT_EQ(doc.digitalOutputs.rows[3].field(col::digitalOutput::code), "7,0,0;");
}

// knpStore(1) is the store of slot B, where the KNP is fitted again after the untick.
TEST_F(BoardRebuild, UntickedKnpKeepsOnlyItsMonostableTimes) {
    KnpStore& store = doc.knpStore(1);
    store.inputs[0] = DigitalInputEntry{"20", "Gas"};
    store.outputs[0] = PowerOutputEntry{"1,0,18;7,0,0;", "0,0;25,0;"};
    store.monostableTimes[3] = "900";
    rebuild({});
    rebuild({{KNP, 'B'}});
    EXPECT_EQ(doc.monostables.rows[3].field(col::monostable::time), "900");
    // The equation falls back to the bare end triple, and the command falls back to dorva2's empty
    // command code "25,0;".
    EXPECT_EQ(doc.powerOutputs.rows[0].field(col::powerOutput::code), "7,0,0;");
    EXPECT_EQ(doc.powerOutputs.rows[0].field(col::powerOutput::commandCode), "25,0;");
    EXPECT_EQ(doc.digitalInputs.rows[0].fields, (std::vector<std::string>{"0", "", "0", "2"})); // checked: time present, description empty
}

// The aliases stay while any KNC is fitted and are emptied once none is.
TEST_F(BoardRebuild, KncAliasesGoWithTheLastKnc) {
    doc.stores.analogInputAliases = {"a", "b", "c"};
    rebuild({{KNC, 'A'}});
    EXPECT_EQ(doc.stores.analogInputAliases[0], "a");
    rebuild({});
    EXPECT_EQ(doc.stores.analogInputAliases[0], "");
    EXPECT_TRUE(doc.analogInputs.empty());
}

// A KNT and a KNS ticked on the same slot letter each still produce their 12 rows.
TEST_F(BoardRebuild, FileTicksOfTwoBoardsInOneSlotYieldBothRows) {
    rebuild({{KNT, 'A'}, {KNS, 'A'}});
    EXPECT_EQ(doc.digitalInputs.size(), 12u);
    EXPECT_EQ(doc.digitalOutputs.size(), 12u);
}

TEST_F(BoardRebuild, RunsTheCheckerAfterwards) {
    int checks = 0;
    // The subscriber counts afterCheck notifications sent during the rebuild.
    ws.afterCheck.subscribe([&](Workspace&) { ++checks; });
    rebuild({{KNT, 'A'}});
    EXPECT_EQ(checks, 2); // coil, then every table
    EXPECT_EQ(doc.digitalInputs.rows[0].icon, 0); // filter time "0" is present
    EXPECT_EQ(doc.wearBoard.rows[0].icon, 2);
}

// In dorva1 the 8 power output and 4 monostable rows exist without a KNP, keyed with no slot
// letter, and the table stays hidden.
TEST(FirstGenerationBoardRebuild, PowerOutputRowsStandWithoutSlotLetters) {
    Workspace ws(Variant::dorva1(), ',');
    ConfigDocument& doc = ws.document();
    // A new document already holds the 8 and 4 rows.
    EXPECT_EQ(keys(doc.powerOutputs),
              (std::vector<std::string>{"OdS1A", "OdS1B", "OdS2A", "OdS2B", "OdS3A", "OdS3B", "OdS4A", "OdS4B"}));
    // "20,0;" is dorva1's empty command code, the same value the commands fall back to when the
    // board is removed.
    EXPECT_EQ(doc.powerOutputs.rows[0].fields, (std::vector<std::string>{"", "", "7,0,0;", "20,0;", "2", "2"}));
    EXPECT_EQ(keys(doc.monostables), (std::vector<std::string>{"OdS1", "OdS2", "OdS3", "OdS4"}));
    EXPECT_FALSE(ws.tablesShown().powerOutputs);

    doc.boards = boardsOf({{KNP, 'B'}, {KNT, 'A'}});
    ws.rebuildBoards();
    // The KNP's two inputs come first as IdS01 and IdS02, so the KNT's IdA01 sits at index 2.
    EXPECT_EQ(keys(doc.digitalInputs).front(), "IdS01");
    EXPECT_EQ(keys(doc.digitalInputs)[2], "IdA01");
    EXPECT_TRUE(doc.wearBoard.empty());
    EXPECT_EQ(ws.pickLists().knpInputs, (std::vector<std::string>{"", "IdS01", "IdS02"}));

    // Moving the board keeps every value.
    doc.knpStore(1).outputs[1] = PowerOutputEntry{"0,0,3;7,0,0;", "19,11;20,0;"};
    doc.knpStore(1).monostableTimes[2] = "40";
    // The values were written through knpStore(1) while the KNP was in B, and they still show
    // after it moves to D.
    doc.boards = boardsOf({{KNP, 'D'}, {KNT, 'A'}});
    ws.rebuildBoards();
    // The stored codes decode to "IdA04 " and "InT12 ".
    EXPECT_EQ(doc.powerOutputs.rows[1].field(col::powerOutput::text), "IdA04 ");
    EXPECT_EQ(doc.powerOutputs.rows[1].field(col::powerOutput::commandText), "InT12 ");
    EXPECT_EQ(doc.monostables.rows[2].field(col::monostable::time), "40");

    // Removing it empties equations, commands and times alike.
    doc.boards = boardsOf({{KNT, 'A'}});
    ws.rebuildBoards();
    // All 8 rows remain after the KNP is removed; only their contents return to the defaults.
    EXPECT_EQ(doc.powerOutputs.size(), 8u);
    EXPECT_EQ(doc.powerOutputs.rows[1].field(col::powerOutput::commandCode), "20,0;");
    EXPECT_EQ(doc.monostables.rows[2].field(col::monostable::time), "0");
    EXPECT_EQ(keys(doc.digitalInputs).front(), "IdA01");
    EXPECT_FALSE(ws.tablesShown().powerOutputs);
}

} // namespace
} // namespace dorva
