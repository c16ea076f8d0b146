/*
 * Tests the Supervision checker through a Workspace, for both program variants. The fixture fits
 * five boards and rebuilds the workspace. Each test then sets equations, commands, remote types or
 * stores and calls checkTable with one of the variant's table codes. It reads the verdicts back
 * from row icons, state fields or remote entry states. In these cases 0 marks a sound item, 1 a
 * fault and 2 an empty one, and remote input types use further icon values. Other tests cover the
 * element pool and function blocks that checking allocates, resetting them, and the afterCheck
 * announcement that follows every check.
 */
#include "LogicFixture.h"

#include "core/document/KeyScrambling.h"
#include "core/logic/Supervision.h"
#include "core/text/Lines.h"

#include <gtest/gtest.h>

#include <functional>

namespace dorva {
namespace {

using namespace test;

class Checker : public ::testing::TestWithParam<const Variant*> {
protected:
    void SetUp() override {
        // Every test gets a fresh workspace for the variant under test, so no state passes from
        // one test to the next.
        ws = std::make_unique<Workspace>(*GetParam(), ',');
        doc().boards = boardsOf({{KNT, 'A'}, {KNS, 'B'}, {KNP, 'C'}, {KNC, 'A'}, {KNA, 'B'}});
        // rebuildBoards must follow any change to doc().boards. The LED test shows it also judges
        // again the equations that name those boards.
        ws->rebuildBoards();
    }
    ConfigDocument& doc() { return ws->document(); }
    const TableCodes& codes() { return GetParam()->tableCodes; }
    // Writes the scrambled keys 1000, 1001 and so on, one per user, so that no two users share a
    // key and the user table adds no faults.
    void giveUsersDistinctKeys() {
        for (std::size_t u = 0; u < doc().users.size(); ++u)
            doc().users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    }
    std::unique_ptr<Workspace> ws;
};

// Every item in state 1: row keys, remote entries by their variable, manoeuvre contacts.
std::vector<std::string> faultyItems(const ConfigDocument& d) {
    // Collects the key of every row with icon 1, then a label for every remote alias or
    // association in state "1" over the three remote kinds and every remote group, then the two
    // manoeuvre contacts.
    std::vector<std::string> faulty;
    for (const Table* table : {&d.leds, &d.annunciator, &d.mimic, &d.measurement, &d.powerOutputs, &d.monostables,
                               &d.wearBoard, &d.digitalInputs, &d.digitalOutputs, &d.analogInputs, &d.analogOutputs,
                               &d.remoteInputTypes, &d.remoteOutputTypes, &d.warnings, &d.messages, &d.records,
                               &d.coilInputs, &d.opening.equations, &d.closing.equations, &d.users})
        for (const Row& row : table->rows)
            if (row.icon == 1) faulty.push_back(row.key); // a row is faulty exactly when one of its states is
    for (int k = 0; k < 3; ++k)
        for (int g = 0; g < d.variant().remoteGroups; ++g) {
            for (const RemoteEntry& e : d.remoteInputAliases(static_cast<RemoteKind>(k), g))
                if (e.state == "1") faulty.push_back("alias " + std::to_string(g));
            for (const RemoteEntry& e : d.remoteOutputAssociations(static_cast<RemoteKind>(k), g))
                if (e.state == "1") faulty.push_back("association " + std::to_string(g));
        }
    if (d.opening.contactState == "1") faulty.push_back("opening contact");
    if (d.closing.contactState == "1") faulty.push_back("closing contact");
    return faulty;
}

// A new document leaves every user faulty because they all share one key, while LED 0 is empty
// (icon 2).
TEST_P(Checker, NewDocumentHasOnlyTheUserRowsFaulty) {
    Workspace fresh(*GetParam(), ',');
    fresh.checkTable(codes().all);
    ConfigDocument& d = fresh.document();
    EXPECT_EQ(faultyItems(d), (std::vector<std::string>{"Usuario1", "Usuario2", "Usuario3", "Usuario4", "Usuario5"}));
    for (const Row& row : d.users.rows) EXPECT_EQ(row.field(col::user::state), "1");
    EXPECT_EQ(d.leds.rows[0].icon, 2);

    for (std::size_t u = 0; u < d.users.size(); ++u)
        d.users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    fresh.checkTable(codes().all);
    EXPECT_EQ(faultyItems(d), std::vector<std::string>{});
    for (const Row& row : d.users.rows) EXPECT_EQ(row.field(col::user::state), "0");

    // User 5 copies user 2's key. Checking only the password table is enough to mark both
    // duplicates faulty.
    d.users.rows[4].field(col::user::password) = d.users.rows[1].field(col::user::password);
    fresh.checkTable(codes().userPasswords);
    EXPECT_EQ(faultyItems(d), (std::vector<std::string>{"Usuario2", "Usuario5"}));
}

TEST_P(Checker, LedStateCombinesEquationAndMode) {
    Row& led = doc().leds.rows[2];
    struct Case {
        std::string text, mode;
        int equationState, icon;
    };
    // Traced cases: a sound equation with no mode keeps equation state 0 but gives icon 2. An
    // empty equation gives 2 for both. "IdB01 " and the dangling "IdA01 &" give 1 for both.
    for (const Case& c : {Case{"IdA01 ", "Logico", 0, 0}, Case{"IdA01 ", "", 0, 2}, Case{"", "Logico", 2, 2},
                          Case{"IdB01 ", "Logico", 1, 1}, Case{"IdA01 &", "", 1, 1}}) {
        setEquation(doc(), led, col::led::text, col::led::code, c.text);
        led.field(col::led::mode) = c.mode;
        ws->checkTable(codes().leds);
        EXPECT_EQ(led.field(col::led::state), std::to_string(c.equationState)) << c.text << "|" << c.mode;
        EXPECT_EQ(led.icon, c.icon) << c.text << "|" << c.mode;
    }
    // Unticking the board faults the equation that names it.
    setEquation(doc(), led, col::led::text, col::led::code, "IdA01 ");
    led.field(col::led::mode) = "Logico";
    // Slot 0 holds the only KNT, so unticking it and rebuilding turns the LED that names IdA01
    // faulty without any explicit checkTable call.
    doc().boards.set(KNT, 0, false);
    ws->rebuildBoards();
    EXPECT_EQ(led.icon, 1);
}

TEST_P(Checker, RowStatesFollowEachTablesRule) {
    Row& output = doc().digitalOutputs.rows[0];
    Row& record = doc().records.rows[0];
    Row& warning = doc().warnings.rows[0];
    setRemoteInputType(doc(), 'B', "Mando");
    struct Case {
        std::string equation, defaultValue, command, warningText;
        int outputIcon, recordIcon, warningIcon;
    };
    // Only slot B is typed as a command input, so "InC01 " faults the record. An empty output
    // equation is empty (2) with "Abierto" but sound with "Cerrado". The warning's display state
    // is "2" exactly when its display text trims to empty.
    for (const Case& c : {
             Case{"", "Abierto", "", "", 2, 2, 2},
             Case{"", "Cerrado", "InB01 ", "                   ", 0, 0, 2},
             Case{"IdA01 ", "Abierto", "InC01 ", "Texto", 0, 1, 0},
             Case{"IdA01 ", "Abierto", "", "", 0, 0, 0},
             Case{"IdZ01 ", "Cerrado", "InB01 ", "", 1, 1, 1},
         }) {
        setEquation(doc(), output, col::digitalOutput::text, col::digitalOutput::code, c.equation);
        setEquation(doc(), record, col::record::text, col::record::code, c.equation);
        setEquation(doc(), warning, col::warning::text, col::warning::code, c.equation);
        output.field(col::digitalOutput::defaultValue) = c.defaultValue;
        setCommand(doc(), record, col::record::commandText, col::record::commandCode, c.command);
        warning.field(col::warning::display) = c.warningText;
        ws->checkTable(codes().all);
        EXPECT_EQ(output.icon, c.outputIcon) << c.equation << "|" << c.defaultValue;
        EXPECT_EQ(record.icon, c.recordIcon) << c.equation << "|" << c.command;
        EXPECT_EQ(warning.icon, c.warningIcon) << c.equation << "|" << c.warningText;
        EXPECT_EQ(warning.field(col::warning::displayState), trimBlanks(c.warningText).empty() ? "2" : "0");
    }
}

TEST_P(Checker, PowerOutputIconsIgnoreAnEmptyCommand) {
    Row& output = doc().powerOutputs.rows[1];
    setRemoteInputType(doc(), 'A', "Mando");
    struct Case {
        std::string equation, command;
        int icon;
    };
    // Only slot A is typed as a command input here, so "InB01 " faults the row. A command without
    // an equation leaves the row empty (2), while an equation with no command is sound.
    for (const Case& c : {Case{"IdA01 ", "", 0}, Case{"", "InA01 ", 2}, Case{"IdA01 ", "InB01 ", 1}, Case{"", "", 2}}) {
        setEquation(doc(), output, col::powerOutput::text, col::powerOutput::code, c.equation);
        setCommand(doc(), output, col::powerOutput::commandText, col::powerOutput::commandCode, c.command);
        ws->checkTable(codes().powerOutputs);
        EXPECT_EQ(output.icon, c.icon) << c.equation << "|" << c.command;
    }
}

TEST_P(Checker, EquationNumbersComeFromTheRows) {
    // Power output row 3 maps to powerOutputEquation(2, 2, true), digital output row 11 to
    // digitalOutputEquation(1, 12), and opening row 1 to openingManoeuvreEquation(1).
    setEquation(doc(), doc().powerOutputs.rows[3], col::powerOutput::text, col::powerOutput::code, "IdA01 & IdA02 ");
    setEquation(doc(), doc().digitalOutputs.rows[11], col::digitalOutput::text, col::digitalOutput::code, "! IdA01 ");
    setEquation(doc(), doc().opening.equations.rows[1], col::manoeuvre::text, col::manoeuvre::code, "IdA01 # IdA03 ");
    ws->checkTable(codes().all);
    const Variant& v = *GetParam();
    // "IdA01 & IdA02 " costs one function block and three element places: two operands and the
    // operator.
    EXPECT_EQ(ws->interpreter().blocksOf(v.powerOutputEquation(2, 2, true)), 1);
    EXPECT_EQ(ws->checker().pool().placesOf(v.powerOutputEquation(2, 2, true)), 3);
    EXPECT_EQ(ws->interpreter().blocksOf(v.digitalOutputEquation(1, 12)), 1);
    EXPECT_EQ(ws->checker().pool().placesOf(v.openingManoeuvreEquation(1)), 3);
}

TEST_P(Checker, TablesJudgedLastLoseWhenThePoolIsFull) {
    // 20 LEDs and 9 mimic rows of 59 elements need 1711 places: more than the 847 there are.
    // Parentheses cost places but no function blocks.
    const std::string longEquation = [] {
        std::string open, close;
        // Builds 29 opening parentheses, one operand and 29 closing parentheses, which is 59
        // elements.
        for (int i = 0; i < 29; ++i) open += "( ", close += ") ";
        return open + "IdA01 " + close;
    }();
    for (Row& row : doc().leds.rows) setEquation(doc(), row, col::led::text, col::led::code, longEquation);
    for (Row& row : doc().mimic.rows) setEquation(doc(), row, col::mimic::text, col::mimic::code, longEquation);
    ws->checkTable(codes().all);
    // 14 equations of 59 take 826 places; the 15th (LED 15) finds 21.
    EXPECT_EQ(doc().leds.rows[13].field(col::led::state), "0");
    // LED 15 fails on its 59 elements but keeps the 21 places it got, which fills the pool, so
    // every equation judged after it also fails.
    EXPECT_EQ(doc().leds.rows[14].field(col::led::state), "1");
    EXPECT_EQ(doc().mimic.rows[0].field(col::mimic::state), "1");
    // Zero free places confirms that the failed equation kept the leftover places.
    EXPECT_EQ(ws->checker().pool().freePlaces(), 0);
    const auto places = ws->checker().pool().places();

    ws->checkTable(codes().all); // the same states and the same pool again
    // The check frees each equation's own places before taking new ones, so a repeat run yields
    // the identical place map.
    EXPECT_EQ(ws->checker().pool().places(), places);
    EXPECT_EQ(doc().leds.rows[14].field(col::led::state), "1");
}

TEST_P(Checker, RemoteTypeAndStoreStates) {
    setRemoteInputType(doc(), 'A', "Analogica");
    setRemoteInputType(doc(), 'B', "Mando");
    setRemoteInputType(doc(), 'C', "Nivel");
    doc().remoteInputAliases(RemoteKind::Command, 1).front().value = "Abrir";
    doc().remoteOutputTypes.rows[0].field(col::remoteOutput::type) = "Mando";
    doc().remoteOutputTypes.rows[1].field(col::remoteOutput::type) = "Analogica";
    doc().remoteOutputAssociations(RemoteKind::Command, 0).front().value = "0,0,0;7,0,0;"; // IdA01
    doc().remoteOutputAssociations(RemoteKind::Analog, 1).front().value = "1,0;2,0;";      // InA01, analog
    ws->checkTable(codes().all);
    // Traced icons: "Analogica" gives 3, "Mando" gives 5, "Nivel" gives 4, and the untyped slot D
    // gives 2.
    EXPECT_EQ(doc().remoteInputTypes.rows[0].icon, 3);
    EXPECT_EQ(doc().remoteInputTypes.rows[1].icon, 5);
    EXPECT_EQ(doc().remoteInputTypes.rows[2].icon, 4);
    EXPECT_EQ(doc().remoteInputTypes.rows[3].icon, 2);
    EXPECT_EQ(doc().remoteOutputTypes.rows[0].field(col::remoteOutput::state), "5");
    EXPECT_EQ(doc().remoteInputAliases(RemoteKind::Command, 1).front().state, "0");
    // The level alias in group 2 has no value, so its state is "2" (empty).
    EXPECT_EQ(doc().remoteInputAliases(RemoteKind::Level, 2).front().state, "2");
    EXPECT_EQ(doc().remoteOutputAssociations(RemoteKind::Command, 0).front().state, "0");
    EXPECT_EQ(doc().remoteOutputAssociations(RemoteKind::Analog, 1).front().state, "0");
    setRemoteInputType(doc(), 'A', "Mando");
    ws->checkTable(codes().remoteOutputAssociations);
    // Once A is no longer analog, the analog association naming InA01 faults. Checking only the
    // associations table is enough to show this.
    EXPECT_EQ(doc().remoteOutputAssociations(RemoteKind::Analog, 1).front().state, "1");
}

TEST_P(Checker, CoilStatesDecideIfDs) {
    setEquation(doc(), doc().coilInputs.rows[0], col::coil::text, col::coil::code, "IdA01 ");
    setEquation(doc(), doc().coilInputs.rows[1], col::coil::text, col::coil::code, "IdSC01 ");
    setEquation(doc(), doc().leds.rows[0], col::led::text, col::led::code, "IfDS ");
    // The coil table is checked on its own first, then all tables. The LED's IfDS verdict follows
    // whether the coil rows are sound.
    ws->checkTable(codes().coil);
    ws->checkTable(codes().all);
    // Variants with knpPerSlot accept "IdSC01 " in the coil input; the others fault it.
    EXPECT_EQ(doc().coilInputs.rows[1].icon, GetParam()->knpPerSlot ? 0 : 1); // the first generation writes IdS01
    EXPECT_EQ(doc().leds.rows[0].field(col::led::state), GetParam()->knpPerSlot ? "0" : "1");
}

TEST_P(Checker, StoredCodesMustHoldWhatTheirTextsRead) {
    giveUsersDistinctKeys();
    setRemoteInputType(doc(), 'B', "Mando");
    setRemoteInputType(doc(), 'C', "Analogica");
    doc().remoteOutputTypes.rows[0].field(col::remoteOutput::type) = "Mando";
    // The variant's empty command code ends every record command code in these cases.
    const std::string commandEnd = GetParam()->emptyCommandCode();
    struct Case {
        const char* name;
        std::string text, code;
        int state; // of the row, or of its item
    };
    struct Item {
        const char* name;
        std::function<void(const Case&)> set;
        std::function<int()> state;
        std::vector<Case> cases;
    };
    Row& led = doc().leds.rows[0];
    Row& annunciator = doc().annunciator.rows[0];
    Row& measurement = doc().measurement.rows[0];
    Row& record = doc().records.rows[0];
    // The state field must hold a number, since std::stoi throws on anything else.
    const auto stateOf = [](const Row& row, std::size_t column) { return std::stoi(row.field(column)); };
    const std::vector<Item> items{
        {"led equation",
         [&](const Case& c) { led.field(col::led::text) = c.text, led.field(col::led::code) = c.code; },
         [&] { return stateOf(led, col::led::state); },
         {{"Written", "IdA01 ", "0,0,0;7,0,0;", 0},
          {"NoEnd", "IdA01 ", "0,0,0;", 0},
          {"BlanksAndZeros", "IdA01 ", " 0, 00,0 ;7,0,0;", 0},
          {"EmptyBoth", "", "", 2},
          {"OperatorAboveThree", "IdA01 ", "0,0,0;4,7,0;7,0,0;", 1},
          {"KindAboveSeven", "IdA01 ", "0,0,0;9,0,0;7,0,0;", 1},
          {"NotANumber", "IdA01 ", "0,0,x;7,0,0;", 1},
          {"EmptyTextBehindACode", "", "4,9,0;7,0,0;", 1},
          {"OtherInput", "IdA01 ", "0,0,1;7,0,0;", 1},
          {"TwoDigitIndex", "IdA12 # IdA10 ", "0,0,11;4,0,1;0,0,9;7,0,0;", 0},
          {"OtherTwoDigitIndex", "IdA12 # IdA10 ", "0,0,10;4,0,1;0,0,9;7,0,0;", 1},
          {"IndexMissingADigit", "IdA12 # IdA10 ", "0,0,1;4,0,1;0,0,9;7,0,0;", 1},
          {"LeadingZeroOfAnIndex", "IdA12 ", "0,0,011;7,0,0;", 0},
          {"EndWithoutItsClose", "IdA01 & IdA02 ", "0,0,0;4,0,0;0,0,1;7,0,0", 0},
          {"CodeCutShort", "IdA01 & IdA02 ", "0,0,0;4,0,0;0,0", 1}}},
        {"annunciator input",
         [&](const Case& c) {
             annunciator.field(col::annunciator::text) = c.text, annunciator.field(col::annunciator::code) = c.code;
         },
         [&] { return annunciator.icon; },
         {{"Written", "IdA01 ", "0,0,0;7,0,0;", 0}, {"TrailingOperator", "IdA01 ", "0,0,0;4,5,0;7,0,0;", 1}}},
        {"measurement input",
         [&](const Case& c) {
             measurement.field(col::measurement::text) = c.text, measurement.field(col::measurement::code) = c.code;
         },
         [&] { return stateOf(measurement, col::measurement::state); },
         {{"Written", "IaI1", "0,0;2,0;", 0}, {"UnknownType", "IaI1", "0,0;5,3;2,0;", 1}, {"Empty", "", "2,0;", 2}}},
        {"record command",
         [&](const Case& c) {
             record.field(col::record::commandText) = c.text, record.field(col::record::commandCode) = c.code;
         },
         [&] { return stateOf(record, col::record::commandState); },
         {{"Written", "InB01 ", "1,0;" + commandEnd, 0},
          {"GroupPastTheLast", "InB01 ", "1,0;99,0;" + commandEnd, 1},
          {"Empty", "", commandEnd, 2}}},
        {"remote output command",
         [&](const Case& c) { doc().remoteOutputAssociations(RemoteKind::Command, 0).front().value = c.code; },
         [&] { return std::stoi(doc().remoteOutputAssociations(RemoteKind::Command, 0).front().state); },
         {{"Written", "", "0,0,0;7,0,0;", 0}, {"OperatorAboveThree", "", "0,0,0;4,8,0;7,0,0;", 1}}},
    };
    // Cases run in order on the same rows, each overwriting the previous case's fields before a
    // full check.
    for (const Item& item : items)
        for (const Case& c : item.cases) {
            item.set(c);
            ws->checkTable(codes().all);
            EXPECT_EQ(item.state(), c.state) << item.name << ": " << c.name;
        }
}

// Each variant names its instantiation through programName.
INSTANTIATE_TEST_SUITE_P(BothPrograms, Checker, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

TEST(CheckerDorva2, WearBoardRowWantsAFittedKnp) {
    Workspace ws(Variant::dorva2(), ',');
    ConfigDocument& doc = ws.document();
    // The wear board row follows whether a KNP is fitted in the slot held in stores.wearBoardSlot:
    // B is sound and C, after the KNP moves, is faulty.
    doc.stores.wearBoardSlot = "B";
    doc.boards = boardsOf({{KNP, 'B'}});
    ws.rebuildBoards();
    EXPECT_EQ(doc.wearBoard.rows[0].icon, 0);
    doc.boards = boardsOf({{KNP, 'C'}});
    ws.rebuildBoards();
    EXPECT_EQ(doc.wearBoard.rows[0].icon, 1);
}

TEST(CheckerDorva2, ElementPlacesAreTakenFromTheLowestFree) {
    Workspace ws(Variant::dorva2(), ',');
    Supervision& checker = ws.checker();
    // Owner 5 takes places 0 to 2, then owner 6 takes places 3 and 4.
    EXPECT_TRUE(checker.takeElements(5, 3));
    EXPECT_TRUE(checker.takeElements(6, 2));
    // Owner 5's three places are freed before it takes one, so it gets place 0 again and places 1
    // and 2 become free.
    EXPECT_TRUE(checker.takeElements(5, 1)); // own places freed first
    EXPECT_EQ(checker.pool().places()[0], 5);
    EXPECT_EQ(checker.pool().places()[1], ElementPool::kFree);
    EXPECT_EQ(checker.pool().places()[3], 6);
    // Asking for the whole pool fails, but owner 7 keeps every free place it found, which is all
    // but the 3 held by owners 5 and 6.
    EXPECT_FALSE(checker.takeElements(7, kElementPlaces));
    EXPECT_EQ(checker.pool().placesOf(7), kElementPlaces - 3); // what it got, it keeps
    // Taking zero succeeds and releases owner 7's places, so the pool is back to 3 places held.
    EXPECT_TRUE(checker.takeElements(7, 0));
    EXPECT_EQ(checker.pool().freePlaces(), kElementPlaces - 3);
}

TEST(CheckerDorva2, ResetReleasesEverything) {
    Workspace ws(Variant::dorva2(), ',');
    ws.document().boards = boardsOf({{KNT, 'A'}});
    setEquation(ws.document(), ws.document().leds.rows[0], col::led::text, col::led::code, "IdA01 & IdA02 ");
    ws.rebuildBoards();
    // The LED's "IdA01 & IdA02 " holds exactly one function block after the rebuild.
    ASSERT_EQ(ws.interpreter().freeBlocks(), kFunctionBlocks - 1);
    ws.resetToDefaults();
    EXPECT_EQ(ws.interpreter().freeBlocks(), kFunctionBlocks);
    EXPECT_EQ(ws.checker().pool().freePlaces(), kElementPlaces);
}

TEST(CheckerDorva2, AfterCheckRunsAfterEveryCheckAndTheFlagIsCleared) {
    Workspace ws(Variant::dorva2(), ',');
    std::vector<bool> seen;
    // The listener records the flag it sees and then sets it to true again.
    ws.afterCheck.subscribe([&](Workspace& w) {
        seen.push_back(w.errorFree());
        w.setErrorFree(true);
    });
    ws.setErrorFree(true);
    // Both checks announce to the listener with the flag false, even though it was set to true
    // just before, so each check clears the flag first. Table code 99 still runs the announcement.
    ws.checkTable(0);
    ws.checkTable(99);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    EXPECT_TRUE(ws.errorFree());
}

// A second listener joins the first, in the order they came; one that leaves is no longer heard,
// even when it leaves during the announcement.
TEST(CheckerDorva2, AfterCheckReachesEverySubscriberInTurn) {
    Workspace ws(Variant::dorva2(), ',');
    std::vector<std::string> heard;
    // The first listener captures third by reference, so it unsubscribes the Id assigned later
    // rather than this 0.
    Subscribers<Workspace&>::Id third = 0;
    const auto first = ws.afterCheck.subscribe([&](Workspace&) {
        heard.push_back("first");
        ws.afterCheck.unsubscribe(third);
    });
    ws.afterCheck.subscribe([&](Workspace&) { heard.push_back("second"); });
    third = ws.afterCheck.subscribe([&](Workspace&) { heard.push_back("third"); });
    ws.checkTable(0);
    // Third was unsubscribed during the same announcement and is already skipped.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    ws.afterCheck.unsubscribe(first);
    heard.clear();
    ws.checkTable(0);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

} // namespace
} // namespace dorva
