/*
 * Tests reading a configuration into a Workspace through readConfiguration with readHooks. One
 * workspace builds a document and writeConfiguration turns it into lines. A second workspace
 * resets its document and reads those lines, and the test checks that allocations from before are
 * gone, checks ran and equation texts come from their stored codes. The same test checks that
 * verdicts and pick lists follow what was read. A second test writes the device subset, wraps it
 * as a unit reply with system information, completes it with completeReadBackConfiguration and
 * reads it back, expecting every icon to match the source. A third shows that resetting leaves
 * only the empty entry in the remote pick lists.
 */
#include "LogicFixture.h"

#include "core/comm/ReplyStorage.h"
#include "core/document/KeyScrambling.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

class ReadingThroughTheWorkspace : public ::testing::TestWithParam<const Variant*> {};

TEST_P(ReadingThroughTheWorkspace, RebuildsBoardsAndChecksWhatWasRead) {
    const Variant& v = *GetParam();
    Workspace source(v, ',');
    ConfigDocument& written = source.document();
    written.boards = boardsOf({{KNT, 'A'}, {KNP, 'B'}});
    written.stores.knt[0].inputs[0].description = "Interruptor";
    written.knpStore(1).outputs[0] = PowerOutputEntry{"0,0,0;4,0,0;0,0,1;7,0,0;", v.emptyCommandCode()};
    // Only the code is set. The read-back test expects the text "IdA01 # IdA03 " to be rebuilt
    // from it.
    written.leds.rows[0].field(col::led::code) = "0,0,0;4,0,1;0,0,2;7,0,0;";
    written.leds.rows[1].field(col::led::code) = "0,3,0;7,0,0;"; // IdD01: no board there
    setRemoteInputType(written, 'B', "Mando");
    const Lines lines = writeConfiguration(written, false);

    Workspace ws(v, ',');
    // Allocations of whatever was open before do not survive the reading.
    ws.checker().takeElements(5, 100);
    ws.interpreter().compile("0,0,0;4,0,0;0,0,1;7,0,0;", 9);
    int checks = 0;
    // Counts announcements. The read is expected to run exactly two checks.
    ws.afterCheck.subscribe([&](Workspace&) { ++checks; });
    ws.document().resetToDefaults();
    readConfiguration(ws.document(), lines, ReadFeedback{}, readHooks(ws));

    const ConfigDocument& doc = ws.document();
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(ws.checker().pool().placesOf(5), 0);
    EXPECT_EQ(ws.interpreter().blocksOf(9), 0);
    EXPECT_EQ(doc.leds.rows[0].field(col::led::text), "IdA01 # IdA03 ");
    EXPECT_EQ(doc.leds.rows[0].icon, 0);
    EXPECT_EQ(doc.leds.rows[1].icon, 1);
    // The LED's single "#" costs one function block once it is read.
    EXPECT_EQ(ws.interpreter().blocksOf(v.ledEquation(0)), 1);
    EXPECT_EQ(doc.powerOutputs.rows[0].field(col::powerOutput::text), "IdA01 & IdA02 ");
    EXPECT_EQ(doc.powerOutputs.rows[0].icon, 0);
    EXPECT_EQ(doc.digitalInputs.size(), 14u);
    EXPECT_EQ(doc.digitalInputs.rows[2].field(col::digitalInput::description), "Interruptor");
    // Index 0 of each pick list is its empty entry, so the first command input follows it.
    EXPECT_EQ(ws.pickLists().commands.at(1), "InB01");
    // Every user holds the same key in a new document.
    EXPECT_EQ(doc.users.rows[0].icon, 1);
}

// The icons of every table, in a fixed order, for comparing two documents.
std::vector<int> allIcons(const ConfigDocument& d) {
    std::vector<int> icons;
    for (const Table* table : {&d.leds, &d.annunciator, &d.mimic, &d.measurement, &d.powerOutputs, &d.monostables,
                               &d.wearBoard, &d.digitalInputs, &d.digitalOutputs, &d.analogInputs, &d.analogOutputs,
                               &d.remoteInputTypes, &d.remoteOutputTypes, &d.warnings, &d.messages, &d.records,
                               &d.coilInputs, &d.opening.equations, &d.closing.equations, &d.users})
        for (const Row& row : table->rows) icons.push_back(row.icon);
    return icons;
}

TEST_P(ReadingThroughTheWorkspace, SoundReadBackFromTheUnitKeepsEveryVerdict) {
    const Variant& v = *GetParam();
    Workspace source(v, ',');
    ConfigDocument& doc = source.document();
    doc.boards = boardsOf({{KNT, 'A'}, {KNP, 'C'}, {KNC, 'A'}, {KNA, 'B'}});
    setRemoteInputType(doc, 'B', "Mando");
    // The power output's command is encoded for remote group 1, entry 0, which matches slot B, the
    // only slot typed as a command input.
    doc.knpStore(2).outputs[0] = PowerOutputEntry{"0,0,0;4,0,0;0,0,1;7,0,0;", encodeCommandCode(v, 1, 0)};
    doc.stores.kna[1].inputCodes[0] = "0,1;2,0;"; // IaI2
    source.rebuildBoards();
    // Distinct keys keep the user rows sound, so the comparison is not dominated by user faults.
    for (std::size_t u = 0; u < doc.users.size(); ++u)
        doc.users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    setEquation(doc, doc.leds.rows[0], col::led::text, col::led::code, "( IdA01 # ! IdA02 ) & IfAB ");
    setEquation(doc, doc.mimic.rows[1], col::mimic::text, col::mimic::code, "TR 1500( IdA03 ) ");
    setEquation(doc, doc.annunciator.rows[0], col::annunciator::text, col::annunciator::code, "IdA04 ");
    setEquation(doc, doc.warnings.rows[2], col::warning::text, col::warning::code, "IdA05 # IdA06 ");
    setEquation(doc, doc.records.rows[3], col::record::text, col::record::code, "! IdA07 ");
    setCommand(doc, doc.records.rows[3], col::record::commandText, col::record::commandCode, "InB01 ");
    doc.measurement.rows[0].field(col::measurement::text) = "IaI1";
    doc.measurement.rows[0].field(col::measurement::code) = encodeInputCode(0, 0);
    setEquation(doc, doc.coilInputs.rows[0], col::coil::text, col::coil::code, "IdA08 ");
    source.checkTable(v.tableCodes.all);

    // The unit sends back what it was given, as the device subset, with its own system information.
    std::string reply = "[Informacion Sistema]\r\nNro Serie=1234\r\n\r\n";
    // Passing true writes the device subset; each line is joined with CRLF after the system
    // information section.
    for (const std::string& line : writeConfiguration(doc, true)) reply += line + "\r\n";
    const Lines readBack = completeReadBackConfiguration(reply, v.versionText);

    Workspace unit(v, ',');
    unit.document().resetToDefaults();
    readConfiguration(unit.document(), readBack, ReadFeedback{}, readHooks(unit));
    const ConfigDocument& back = unit.document();
    // Every icon in every table must match the source after the round trip.
    EXPECT_EQ(allIcons(back), allIcons(doc));
    // The rows set up above, and the rows filled from the stores, must each come back sound as
    // well as equal.
    for (const Row* row : {&back.leds.rows[0], &back.mimic.rows[1], &back.warnings.rows[2], &back.records.rows[3],
                           &back.annunciator.rows[0], &back.coilInputs.rows[0], &back.powerOutputs.rows[0],
                           &back.analogOutputs.rows[0], &back.users.rows[0]})
        EXPECT_EQ(row->icon, 0) << row->key;
    EXPECT_EQ(back.leds.rows[0].field(col::led::state), "0");
    EXPECT_EQ(back.measurement.rows[0].field(col::measurement::state), "0");
}

// A reset document types no remote input: the pickers' remote lists keep only their empty entry.
TEST_P(ReadingThroughTheWorkspace, ResetLeavesNoRemoteInputOfThePreviousDocumentInThePickLists) {
    const Variant& v = *GetParam();
    Workspace ws(v, ',');
    setRemoteInputType(ws.document(), 'A', "Nivel");
    setRemoteInputType(ws.document(), 'B', "Mando");
    setRemoteInputType(ws.document(), 'C', "Analogica");
    ws.rebuildRemotePickLists();
    ASSERT_EQ(ws.pickLists().remoteLevelInputs.at(1), "InA01");
    ASSERT_EQ(ws.pickLists().commands.at(1), "InB01");
    ASSERT_EQ(ws.pickLists().analogRemoteInputs.at(1), "InC01");

    ws.resetToDefaults();
    // Resetting the workspace clears the three remote lists built by rebuildRemotePickLists down
    // to the single empty entry.
    for (PickList list : {PickList::RemoteLevel, PickList::Commands, PickList::AnalogRemote})
        EXPECT_EQ(ws.pickLists().list(list), std::vector<std::string>{""});
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ReadingThroughTheWorkspace,
                         ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva
