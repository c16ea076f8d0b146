/*
 * Tests the picker layer on a dorva2 workspace with KNT in A, KNP in B and KNC in D, and remotes
 * A, B and C typed as level, command and analog. Validators judge a typed word for each kind of
 * picker. Pickers turn a working word into text and stored code. acceptEquation reads, compiles
 * and books an equation's blocks and checker places, or returns the message and selection to show.
 * The pick lists come from the rebuilds in the fixture, and the description functions are checked
 * too. A subclass reruns the same setup on dorva1.
 */
#include "LogicFixture.h"

#include "core/logic/Descriptions.h"
#include "core/logic/EquationAcceptance.h"
#include "core/logic/PickValidators.h"
#include "core/logic/PickerResults.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

class Picks : public ::testing::Test {
protected:
    // The default argument lets the dorva1 subclass reuse this setup.
    explicit Picks(const Variant& variant = Variant::dorva2()) : ws(variant, ',') {
        doc.boards = boardsOf({{KNT, 'A'}, {KNP, 'B'}, {KNC, 'D'}});
        setRemoteInputType(doc, 'A', "Nivel");
        setRemoteInputType(doc, 'B', "Mando");
        setRemoteInputType(doc, 'C', "Analogica");
        // The remote types are set before the rebuild and before the remote pick lists are built,
        // so the lists reflect them.
        ws.rebuildBoards();
        ws.rebuildRemotePickLists();
    }
    Workspace ws;
    ConfigDocument& doc = ws.document();
};

TEST_F(Picks, ValidatorsReadExactlyWhatEachPickerOffers) {
    struct Case {
        std::string text;
        int digital, analog, command;
    };
    // 0 means the word reads. 1 means the picker takes the word but nothing stands behind it, such
    // as IdB01 with no KNT in B, or InB01 as a digital input while B is typed as a command. 2
    // means the picker cannot take the word at all, such as a digital input offered to the analog
    // picker, or IaI4 when there are only three currents.
    for (const Case& c : {
             Case{"", 0, 0, 0},
             Case{"IdA01 ", 0, 2, 2},
             Case{"IdSB02", 0, 2, 2},
             Case{"IdSA02", 1, 2, 2},
             Case{"IdB01", 1, 2, 2},
             Case{"ida01", 2, 2, 2},
             Case{"InA01 ", 0, 1, 1},
             Case{"InB01 ", 1, 1, 0},
             Case{"InC01", 1, 0, 1},
             Case{"InD01", 1, 1, 1},
             Case{"InA02", 2, 2, 2},
             Case{"IaI2", 2, 0, 2},
             Case{"IaI4", 2, 2, 2},
             Case{"IfI1", 0, 2, 2},
             Case{"IfDS", 1, 2, 2},
             Case{"IdA01 & IdA02", 2, 2, 2},
             Case{"&", 2, 2, 2},
         }) {
        EXPECT_EQ(readDigitalInput(doc, c.text).result, c.digital) << c.text;
        EXPECT_EQ(readAnalogInput(doc, c.text).result, c.analog) << c.text;
        EXPECT_EQ(readCommand(doc, c.text).result, c.command) << c.text;
    }
    // Index 3 is slot D, where the KNC was fitted.
    doc.boards.set(KNC, 3, false);
    EXPECT_EQ(readAnalogInput(doc, "IaI2").result, kPickNotAvailable);
}

TEST_F(Picks, PickersReturnTextAndCode) {
    struct Case {
        PickedValue (*pick)(const ConfigDocument&, std::string_view);
        std::string working;
        std::string text, code;
    };
    // A rejected word gives empty text and the picker's empty code: "7,0,0;", "2,0;" or "25,0;".
    // Digital and command texts get a trailing blank, while analog texts do not.
    for (const Case& c : {
             Case{digitalInputPicked, "IdA01", "IdA01 ", "0,0,0;7,0,0;"},
             Case{digitalInputPicked, "IdSB02", "IdSB02 ", "2,1,1;7,0,0;"},
             Case{digitalInputPicked, "IfVU", "IfVU ", "1,0,1;7,0,0;"},
             Case{digitalInputPicked, "", "", "7,0,0;"},
             Case{digitalInputPicked, "IdB01", "", "7,0,0;"},
             Case{analogInputPicked, "IaI3", "IaI3", "0,2;2,0;"},
             Case{analogInputPicked, "InC01", "InC01", "1,2;2,0;"},
             Case{analogInputPicked, "InA01", "", "2,0;"},
             Case{commandPicked, "InB01", "InB01 ", "1,0;25,0;"},
             Case{commandPicked, "", "", "25,0;"},
             Case{commandPicked, "InC01", "", "25,0;"},
         }) {
        const PickedValue picked = c.pick(doc, c.working);
        EXPECT_EQ(picked.text, c.text) << c.working;
        EXPECT_EQ(picked.code, c.code) << c.working;
    }
}

TEST_F(Picks, AcceptanceGivesCanonicalTextCodeAndBooksTheEquation) {
    // The double blanks and the outer blanks are dropped from the canonical text. Three elements
    // book 3 checker places and the single AND takes 1 block.
    const EquationCheck check = acceptEquation(doc, ws.interpreter(), ws.checker(), 42, "  IdA01  &  IdA02  ");
    EXPECT_TRUE(check.accepted);
    EXPECT_FALSE(check.message);
    EXPECT_EQ(check.text, "IdA01 & IdA02 ");
    EXPECT_EQ(check.code, "0,0,0;4,0,0;0,0,1;7,0,0;");
    EXPECT_EQ(ws.interpreter().blocksOf(42), 1);
    EXPECT_EQ(ws.checker().pool().placesOf(42), 3);

    const EquationCheck timer = acceptEquation(doc, ws.interpreter(), ws.checker(), 42, "TR 500 IdA01 ");
    // The canonical text glues the delay to its operand, as the decoder writes it.
    EXPECT_EQ(timer.text, "TR 500IdA01 ");
    EXPECT_EQ(timer.code, "4,0,3;5,0,5;5,0,0;5,0,0;0,0,0;7,0,0;");

    // An empty equation is accepted and gives its places back.
    const EquationCheck empty = acceptEquation(doc, ws.interpreter(), ws.checker(), 42, "");
    EXPECT_TRUE(empty.accepted);
    EXPECT_EQ(empty.code, "7,0,0;");
    EXPECT_EQ(empty.compileResult, kCompileEmpty);
    EXPECT_EQ(ws.checker().pool().placesOf(42), 0);
    EXPECT_EQ(ws.interpreter().blocksOf(42), 0);
}

TEST_F(Picks, AcceptanceRefusalsCarryTheirMessageAndSelection) {
    struct Case {
        std::string typed;
        const char* message;
        std::optional<std::pair<std::size_t, std::size_t>> selection;
    };
    // 1 + 30 operands plus 30 ANDs make 61 tokens, past the limit of 59.
    std::string sixty = "IdA01 ";
    for (int i = 0; i < 30; ++i) sixty += "& IdA01 ";
    for (const Case& c : {
             // Selections count in the text as typed, not trimmed. "IdZ01 " starts at 8 and runs 6
             // characters with its blank. In "  IdA01 # IdB01", IdB01 starts at 10 because of the
             // two leading blanks and has no blank after it, so it runs 5.
             Case{"IdA01 & IdZ01 ", kMessageNotRecognised, std::pair<std::size_t, std::size_t>{8, 6}},
             Case{"  IdA01 # IdB01", kMessageNotAvailable, std::pair<std::size_t, std::size_t>{10, 5}},
             Case{sixty, kMessageTooManyElements, std::nullopt},
             Case{"IdA01 IdA02", kMessageSyntax, std::nullopt},
             Case{"TR 67161IdA01", kMessageSyntax, std::nullopt},
         }) {
        const EquationCheck check = acceptEquation(doc, ws.interpreter(), ws.checker(), 3, c.typed);
        EXPECT_FALSE(check.accepted) << c.typed;
        ASSERT_TRUE(check.message) << c.typed;
        EXPECT_EQ(*check.message, (Message{c.message, "Error", MessageIcon::Error})) << c.typed;
        EXPECT_EQ(check.selection, c.selection) << c.typed;
    }
}

TEST_F(Picks, AcceptanceReportsExhaustedBlocksAndPlaces) {
    for (int eq = 100; eq < 110; ++eq) ws.checker().takeElements(eq, 84); // 840 of 847 places
    // Five inputs with four ANDs need 9 places, and only 7 are left. The two-input equation needs
    // 3, so it fits.
    const EquationCheck tooLong = acceptEquation(doc, ws.interpreter(), ws.checker(), 1, "IdA01 & IdA02 & IdA03 & IdA04 & IdA05");
    ASSERT_TRUE(tooLong.message);
    EXPECT_EQ(tooLong.message->text, kMessageTooManyElements);
    EXPECT_TRUE(acceptEquation(doc, ws.interpreter(), ws.checker(), 1, "IdA01 & IdA02").accepted);

    std::string manyAnds = "IdA01 ";
    for (int i = 0; i < 29; ++i) manyAnds += "& IdA01 ";
    ws.checker().resetPool();
    // Each of these equations has 29 ANDs on one board group, so it takes 29 blocks. Ten of them
    // use 290 of the 300, and the eleventh no longer fits.
    for (int eq = 0; eq < 10; ++eq) ASSERT_TRUE(acceptEquation(doc, ws.interpreter(), ws.checker(), eq, manyAnds).accepted);
    const EquationCheck check = acceptEquation(doc, ws.interpreter(), ws.checker(), 11, manyAnds);
    ASSERT_TRUE(check.message);
    EXPECT_EQ(check.message->text, kMessageNoBlocks);
}

TEST_F(Picks, ListsHoldTheBoardAndRemoteEntries) {
    const PickLists& lists = ws.pickLists();
    // Index 1 holds IfMR because index 0 is the empty entry every list starts with.
    EXPECT_EQ(lists.predefinedInputs.size(), 21u);
    EXPECT_EQ(lists.predefinedInputs[1], "IfMR");
    EXPECT_EQ(lists.knpInputs, (std::vector<std::string>{"", "IdSB01", "IdSB02"}));
    EXPECT_EQ(lists.remoteLevelInputs, (std::vector<std::string>{"", "InA01"}));
    EXPECT_EQ(lists.commands, (std::vector<std::string>{"", "InB01"}));
    EXPECT_EQ(lists.analogRemoteInputs, (std::vector<std::string>{"", "InC01"}));
    EXPECT_EQ(lists.kncInputs, (std::vector<std::string>{"", "IaI1", "IaI2", "IaI3"}));
}

TEST_F(Picks, DescriptionsOfEntriesAndWords) {
    doc.stores.knt[0].inputs[2].description = "Puerta";
    doc.stores.analogInputAliases[1] = "Fase S";
    // The rebuild copies the new store description and alias into the tables. Remote aliases are
    // read from the document directly, so they are set afterwards.
    ws.rebuildBoards();
    doc.remoteInputAliases(RemoteKind::Level, 0)[0].value = "Remota A";
    doc.remoteInputAliases(RemoteKind::Command, 1)[0].value = "Cierre";
    EXPECT_EQ(describeEntry(doc, PickList::KntInputs, "IdA03"), "Puerta");
    EXPECT_EQ(describeEntry(doc, PickList::KncInputs, "IaI2"), "Fase S");
    EXPECT_EQ(describeEntry(doc, PickList::Predefined, "IfLO"), "Llave L/R en posición Local");
    EXPECT_EQ(describeEntry(doc, PickList::RemoteLevel, "InA01"), "Remota A");
    EXPECT_EQ(describeEntry(doc, PickList::Commands, "InB01"), "Cierre");
    EXPECT_EQ(describeEntry(doc, PickList::Commands, "In"), "");
    // Describing the empty entry still gives "", even once the first rows carry a description.
    doc.digitalInputs.rows.front().field(col::digitalInput::description) = "Primera";
    doc.analogInputs.rows.front().field(col::analogInput::alias) = "Fase R";
    for (PickList list : {PickList::KntInputs, PickList::KnpInputs, PickList::KncInputs, PickList::Predefined})
        EXPECT_EQ(describeEntry(doc, list, ""), "") << static_cast<int>(list);

    struct Case {
        std::string word, description;
    };
    // describeWord trims blanks, as " V " shows, and also names operators, TR and delay digits. It
    // does not know the command-typed InB01, which describeEntry on the Commands list does name.
    for (const Case& c : {Case{"IdA03", "Puerta"}, Case{" V ", "Verdadero"}, Case{"InA01", "Remota A"},
                          Case{"TR", "Función lógica TIMER"}, Case{"#", "Función lógica OR"},
                          Case{"500", "Tiempo de retardo: 500"}, Case{"IdZ01", "No se conoce el elemento seleccionado"},
                          Case{"InB01", "No se conoce el elemento seleccionado"}, Case{"", "No se conoce el elemento seleccionado"}})
        EXPECT_EQ(describeWord(doc, ws.pickLists(), c.word), c.description) << c.word;
}

class FirstGenerationPicks : public Picks {
protected:
    FirstGenerationPicks() : Picks(Variant::dorva1()) {}
};

TEST_F(FirstGenerationPicks, TwelveVariablesPerGroupAndTheirOwnCommandEnd) {
    const PickLists& lists = ws.pickLists();
    // Against dorva2's 21 predefined inputs, dorva1 has 20. The command list is the empty entry
    // plus the 12 variables of group B.
    EXPECT_EQ(lists.predefinedInputs.size(), 20u);
    EXPECT_EQ(lists.commands.size(), 13u);
    EXPECT_EQ(lists.commands.back(), "InB12");
    EXPECT_EQ(lists.remoteLevelInputs[7], "InA07");
    EXPECT_EQ(lists.analogRemoteInputs, (std::vector<std::string>{"", "InC01"}));
    EXPECT_EQ(lists.knpInputs, (std::vector<std::string>{"", "IdS01", "IdS02"}));

    setRemoteInputType(doc, 'C', "Mando");
    // Variable 12 of group C encodes "2,11;20,0;". Number 13 lies past the twelve and falls back
    // to the empty command "20,0;".
    EXPECT_EQ(commandPicked(doc, "InC12").code, "2,11;20,0;");
    EXPECT_EQ(commandPicked(doc, "InC13").code, "20,0;");
    EXPECT_EQ(digitalInputPicked(doc, "IdS02").code, "2,0,1;7,0,0;");
    EXPECT_EQ(readDigitalInput(doc, "InA12").result, kPickRead);
    EXPECT_EQ(readCommand(doc, "InT01").result, kPickNotAvailable);
    EXPECT_EQ(readCommand(doc, "InU01").result, kPickNotRecognised);

    // Alias index 6 belongs to variable InA07.
    doc.remoteInputAliases(RemoteKind::Level, 0)[6].value = "Variable 7";
    EXPECT_EQ(describeEntry(doc, PickList::RemoteLevel, "InA07"), "Variable 7");
}

} // namespace
} // namespace dorva
