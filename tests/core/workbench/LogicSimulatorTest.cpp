/*
 * Tests the logic simulator, mostly through WorkbenchConfig, which fills LED, record, output and
 * manoeuvre rows and runs a scenario of "set", "at", "expect" and "expect-event" lines. outcomeOf
 * sums a result as "n passed, m failed". The cases cover precedence, negation, constants, on-delay
 * timers, records fired on edges or by a command, starting values that are not edges, and the
 * agreement of row identifiers with equation numbers. Further cases cover the trace lines and how
 * a written delay becomes the unit's delay. Some tests drive LogicSimulator directly with setInput
 * and advanceTo and read its event log.
 */
#include "WorkbenchFixture.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

// One LED equation and a scenario whose expectations on L01 must all hold, in both programs.
struct SemanticsCase {
    const char* name;
    const char* equation;
    const char* scenario;
    // How many expect lines the scenario holds; every one must pass.
    int expectations;
};

class Semantics : public ::testing::TestWithParam<std::tuple<const Variant*, SemanticsCase>> {};

TEST_P(Semantics, ExpectationsOnTheLedHold) {
    const auto& [variant, c] = GetParam();
    WorkbenchConfig config(*variant);
    // Row 1 is L01, the row every expectation reads.
    config.led(1, c.equation);
    const ScenarioResult r = config.run(c.scenario);
    EXPECT_EQ(outcomeOf(r), std::to_string(c.expectations) + " passed, 0 failed");
}

// Times are in ms from 0. An interrupted on-delay starts over: IdA01 returns at 450, so L01 rises
// at 950, not 900. Chained timers add up: 200 then 300 gives 500. "! IdA01" is 1 from time 0, so
// its timer rises at 100 with no set.
const SemanticsCase kSemantics[] = {
    {"AndBeforeOr", "IdA01 & IdA02 # IdA03",
     "expect L01=0\nset IdA03=1\nexpect L01=1\nset IdA03=0 IdA01=1\nexpect L01=0\nset IdA02=1\nexpect L01=1", 4},
    {"OrThenAndBindsTheRightPair", "IdA01 # IdA02 & IdA03", "set IdA01=1\nexpect L01=1\nset IdA01=0 IdA02=1\nexpect L01=0", 2},
    {"ParenthesesGroup", "( IdA01 # IdA02 ) & IdA03", "set IdA01=1\nexpect L01=0\nset IdA03=1\nexpect L01=1", 2},
    {"NotBindsTheValueAfterIt", "! IdA01 & IdA02", "expect L01=0\nset IdA02=1\nexpect L01=1\nset IdA01=1\nexpect L01=0", 3},
    {"NotOfAGroup", "! ( IdA01 & IdA02 )", "expect L01=1\nset IdA01=1 IdA02=1\nexpect L01=0", 2},
    {"ConstantsAndPredefinedInput", "V & ! F & IfAB", "expect L01=0\nset IfAB=1\nexpect L01=1", 2},
    {"OnDelayRisesAtExactlyItsDelay", "TR 500 IdA01",
     "set IdA01=1\nat 499\nexpect L01=0\nat 500\nexpect L01=1\nat 9000\nexpect L01=1", 3},
    {"OnDelayFallsAtOnce", "TR 500 IdA01", "set IdA01=1\nat 600\nexpect L01=1\nset IdA01=0\nexpect L01=0", 2},
    {"OnDelayInterruptedStartsAgain", "TR 500 IdA01",
     "set IdA01=1\nat 400\nset IdA01=0\nat 450\nset IdA01=1\nat 900\nexpect L01=0\nat 950\nexpect L01=1", 2},
    {"OnDelayOfZeroFollowsAtOnce", "TR 0 IdA01", "set IdA01=1\nexpect L01=1", 1},
    {"OnDelayOfAnInputHighFromTheStart", "TR 100 ( ! IdA01 )", "at 99\nexpect L01=0\nat 100\nexpect L01=1", 2},
    {"ChainedTimersSeeTheInnerMoment", "TR 300 ( TR 200 IdA01 )",
     "set IdA01=1\nat 499\nexpect L01=0\nat 500\nexpect L01=1", 2},
    {"RemoteLevelInput", "IfAB & InB01", "set IfAB=1\nexpect L01=0\nset InB01=1\nexpect L01=1", 2},
};

INSTANTIATE_TEST_SUITE_P(BothPrograms, Semantics, ::testing::Combine(::testing::ValuesIn(kPrograms), ::testing::ValuesIn(kSemantics)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)->programName) + "_" + std::get<1>(info.param).name;
                         });

// A record on each edge setting, and one fired by its command; the events they log, in order.
TEST(Records, FireOnTheirEdgeOrOnTheirCommand) {
    for (const Variant* v : kPrograms) {
        WorkbenchConfig config(*v);
        // The edge setting decides which changes of a record's equation log an event; the rows
        // appear as R01 to R04 in the log.
        config.record(1, "IdA01", "Ascendente");
        config.record(2, "IdA01", "Descendente");
        config.record(3, "IdA01", "Ambos");
        config.record(4, "IdA02", "", "InD01");
        // rows[0] is R01; its display text is checked on the first logged event below.
        config.doc().records.rows[0].field(col::record::display) = "Disparo";
        LogicSimulator sim(config.doc());
        const auto input = [&](const char* name) { return sim.lookupInput(name).input; };
        ASSERT_GE(input("InD01"), 0) << v->programName;
        sim.setInput(input("IdA01"), true);
        // IdA01 rises at 0 and falls at 100: R01 and R03 log at 0, R02 and R03 at 100.
        sim.advanceTo(100);
        sim.setInput(input("IdA01"), false);
        sim.advanceTo(200);
        sim.setInput(input("IdA02"), true); // R04's equation changes, but it waits for its command
        // A pulse on the command at 200 logs R04 once, though the command rises and falls at the
        // same moment.
        sim.setInput(input("InD01"), true);
        sim.setInput(input("InD01"), false);
        std::vector<std::string> log;
        for (const RecordEvent& e : sim.events())
            log.push_back(std::to_string(e.timeMs) + " " + sim.rows()[static_cast<std::size_t>(e.row)].id);
        EXPECT_EQ(log, (std::vector<std::string>{"0 R01", "0 R03", "100 R02", "100 R03", "200 R04"})) << v->programName;
        EXPECT_EQ(sim.rows()[static_cast<std::size_t>(sim.events()[0].row)].record->text, "Disparo");
    }
}

TEST(Records, StartingValuesAreNoEdgesAndTimersFireAtTheirMoment) {
    WorkbenchConfig config(Variant::dorva2());
    config.record(5, "! IdA01", "Ambos");
    config.record(6, "TR 250 IdA01", "Ascendente");
    // "! IdA01" starts at 1 and falls at 10; TR 250 rises at 260, 250 ms after IdA01 rises.
    const ScenarioResult r = config.run("at 10\nset IdA01=1\nat 1000\nexpect-event R05 at 10\nexpect-event R06 at 260\n"
                                        "expect-event R05 at 0\nexpect-event R06 at 250\n");
    // The last two expectations are meant to fail: nothing logs at 0 or at 250, and each failure
    // names its scenario line.
    EXPECT_EQ(outcomeOf(r), "línea 6: R05 at 0 esperado 1, obtenido 0\nlínea 7: R06 at 250 esperado 1, obtenido 0\n"
                            "2 passed, 2 failed");
}

// Inputs on from the start (an edit keeps them) are starting values too: nothing fires at time 0,
// and their later changes are edges like any other.
TEST(Records, InputsOnFromTheStartAreNoEdges) {
    for (const Variant* v : kPrograms) {
        WorkbenchConfig config(*v);
        config.record(1, "IdA01", "Ambos");
        config.record(2, "! IdA01", "Ascendente");
        config.record(3, "IdA02", "", "InD01");
        LogicSimulator sim(config.doc());
        const int a = sim.lookupInput("IdA01").input;
        const int command = sim.lookupInput("InD01").input;
        ASSERT_GE(command, 0) << v->programName;
        const std::vector<int> held{a, command};
        // reset starts the run again with the listed inputs at 1.
        sim.reset(held);
        EXPECT_TRUE(sim.input(a));
        EXPECT_TRUE(sim.input(command));
        EXPECT_EQ(sim.eventsLogged(), 0u) << v->programName;
        sim.advanceTo(40);
        // IdA01 falling at 40 is an edge for R01, set to Ambos, and for R02, whose "! IdA01"
        // rises.
        sim.setInput(a, false);
        std::vector<std::string> log;
        for (const RecordEvent& e : sim.events())
            log.push_back(std::to_string(e.timeMs) + " " + sim.rows()[static_cast<std::size_t>(e.row)].id);
        EXPECT_EQ(log, (std::vector<std::string>{"40 R01", "40 R02"})) << v->programName;
    }
}

// Equation numbers and row identifiers of each program, the remote outputs included.
struct NumberingCase {
    const Variant* variant;
    // The KNP input name, which differs by program.
    const char* knpInput;
    const char* scenario; // every expectation holds
    int expectations;
};

class Numbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(Numbering, TargetsByNumberAndByIdentifierAgree) {
    const NumberingCase& c = GetParam();
    WorkbenchConfig config(*c.variant);
    // L03 holds IdA01, L04 the KNP input, R05 IdA02, the first digital output (OdB01) IdA01, and
    // opening row 1 (Apertura.Conf) IdA02.
    config.led(3, "IdA01");
    config.led(4, c.knpInput);
    config.record(5, "IdA02", "Ascendente");
    config.doc().digitalOutputs.rows.at(0).field(col::digitalOutput::text) = "IdA01";
    setEquation(config.doc(), config.doc().opening.equations.rows.at(1), col::manoeuvre::text, col::manoeuvre::code, "IdA02");
    // Where level outputs are equations, one output holds a text; otherwise each output holds a
    // single input.
    if (c.variant->levelOutputIsEquation) {
        config.remoteOutput(0, "IdA01 & IdA02");
    } else {
        config.remoteOutput(2, "InB12");
        config.remoteOutput(11, "IdA02");
    }
    const ScenarioResult r = config.run(c.scenario);
    EXPECT_EQ(outcomeOf(r), std::to_string(c.expectations) + " passed, 0 failed");
}

// Each expectation pairs an identifier with its equation number, e.g. L03 and #152 in dorva2. In
// dorva1, IdA01 is never set, so L03, #112, OdB01 and #20 expect 0.
INSTANTIATE_TEST_SUITE_P(
    Programs, Numbering,
    ::testing::Values(
        NumberingCase{&Variant::dorva2(), "IdSA01",
                      "set IdA01=1 IdA02=1 IdSA01=1\nexpect L03=1 #152=1 #153=1 R05=1 #174=1 OdB01=1 #60=1 Apertura.Conf=1 "
                      "#211=1 OnB=1 #224=1",
                      11},
        NumberingCase{&Variant::dorva1(), "IdS01",
                      "set InB12=1 IdA02=1 IdS01=1\nexpect L03=0 #112=0 #113=1 R05=1 #134=1 OdB01=0 #20=0 Apertura.Conf=1 "
                      "#171=1 OnB03=1 OnB12=1",
                      11}),
    [](const auto& info) { return std::string(info.param.variant->programName); });

TEST(Trace, ShowsEveryChangeWithItsTimeAndTheUnitsDelay) {
    WorkbenchConfig config(Variant::dorva1());
    // And and Or mix at one level, which every L01 trace line marks.
    config.led(1, "TR 500 IdA01 & IdA02 # IdA03");
    config.record(2, "IdA03", "Ascendente");
    config.doc().records.rows[1].field(col::record::display) = "Cierre   ";
    // The delay line gives TR 500 as the unit runs it, 500102 µs printed as 500,1 ms. L01 rises at
    // 500, and R02 logs at 1000 with its display text's trailing blanks dropped.
    EXPECT_EQ(config.trace("set IdA01=1 IdA02=1\nat 1000\nset IdA03=1\n"),
              (std::vector<std::string>{
                  "retardos de L01 #110 [mezcla Y/O]: TR 500: 500,1 ms en la unidad",
                  "500 ms\tL01 #110 [mezcla Y/O] = 1",
                  "1000 ms\tR02 #131 = 1",
                  "1000 ms\tregistro R02: Cierre",
              }));
}

TEST(UnitDelay, CountsTicksOf20496MicrosecondsRoundedHalfUp) {
    struct Case {
        std::int64_t written, micros;
    } cases[] = {{0, 0}, {1, 0}, {2, 2050}, {3, 2050}, {4, 4099}, {500, 500102}, {65535, 65535960}};
    for (const Case& c : cases) EXPECT_EQ(unitDelayMicroseconds(c.written), c.micros) << c.written;
}

} // namespace
} // namespace dorva
