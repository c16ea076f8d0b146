#include "LogicFixture.h"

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
    written.leds.rows[0].field(col::led::code) = "0,0,0;4,0,1;0,0,2;7,0,0;";
    written.leds.rows[1].field(col::led::code) = "0,3,0;7,0,0;"; // IdD01: no board there
    setRemoteInputType(written, 'B', "Mando");
    const Lines lines = writeConfiguration(written, false);

    Workspace ws(v, ',');
    // Allocations of whatever was open before do not survive the reading.
    ws.checker().takeElements(5, 100);
    ws.interpreter().compile("0,0,0;4,0,0;0,0,1;7,0,0;", 9);
    int checks = 0;
    ws.afterCheck = [&](Workspace&) { ++checks; };
    ws.document().resetToDefaults();
    readConfiguration(ws.document(), lines, ReadFeedback{}, readHooks(ws));

    const ConfigDocument& doc = ws.document();
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(ws.checker().pool().placesOf(5), 0);
    EXPECT_EQ(ws.interpreter().blocksOf(9), 0);
    EXPECT_EQ(doc.leds.rows[0].field(col::led::text), "IdA01 # IdA03 ");
    EXPECT_EQ(doc.leds.rows[0].icon, 0);
    EXPECT_EQ(doc.leds.rows[1].icon, 1);
    EXPECT_EQ(ws.interpreter().blocksOf(v.ledEquation(0)), 1);
    EXPECT_EQ(doc.powerOutputs.rows[0].field(col::powerOutput::text), "IdA01 & IdA02 ");
    EXPECT_EQ(doc.powerOutputs.rows[0].icon, 0);
    EXPECT_EQ(doc.digitalInputs.size(), 14u);
    EXPECT_EQ(doc.digitalInputs.rows[2].field(col::digitalInput::description), "Interruptor");
    EXPECT_EQ(ws.pickLists().commands.at(1), "InB01");
    // Every user holds the same key in a new document.
    EXPECT_EQ(doc.users.rows[0].icon, 1);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ReadingThroughTheWorkspace,
                         ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva
