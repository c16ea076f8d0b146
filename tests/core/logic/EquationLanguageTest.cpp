/*
 * Tests the equation language from typed text to function blocks. parseText reads text against a
 * document's boards and remote types into tokens, and encodeEquation writes those tokens as the
 * stored code. decodeEquation turns a stored code back into canonical text. Interprete compiles a
 * code into function blocks owned by an equation number. The block tests show a pool of
 * kFunctionBlocks shared by every owner: compiling first frees the owner's old blocks, and a
 * failed compile leaves the owner with none.
 */
#include "LogicFixture.h"

#include "core/logic/EquationParser.h"
#include "core/logic/Interprete.h"
#include "core/logic/PickCodes.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

// offset is checked only when result is not a read, and code and elements only when it is.
struct ReadCase {
    const char* name;
    std::string text;
    int result;
    std::size_t offset;
    const char* code; // of the tokens without blanks, when read
    int elements;
};

class ReadingText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingText, GivesResultOffsetCodeAndElements) {
    const ReadCase& c = GetParam();
    ConfigDocument doc(Variant::dorva2());
    // Two KNT boards, a KNP in A, remote C typed as a level and D as a command, so the cases can
    // hit fitted, missing and wrongly typed operands.
    doc.boards = boardsOf({{KNT, 'A'}, {KNT, 'B'}, {KNP, 'A'}});
    setRemoteInputType(doc, 'C', "Nivel");
    setRemoteInputType(doc, 'D', "Mando");
    const ParsedEquation parsed = parseText(doc, c.text);
    EXPECT_EQ(parsed.result, c.result);
    if (c.result == kParseRead) {
        EXPECT_EQ(encodeEquation(parsed.tokens), c.code);
        EXPECT_EQ(parsed.elements, c.elements);
    } else {
        EXPECT_EQ(parsed.errorOffset, c.offset);
    }
}

// In "TR 500 IdA01 " each delay digit is its own triple and its own element, so TR, 5, 0, 0 and
// IdA01 make 5 elements. Error offsets point at the start of the failing word: in "IdA01 & IdG01 "
// that is 8. The offset counts in the trimmed text, which is why "   IdA01 # IdZ01" also gives 8
// and not 11. An empty or blank text reads as just the end triple with 0 elements.
INSTANTIATE_TEST_SUITE_P(
    Dorva2, ReadingText,
    ::testing::Values(
        ReadCase{"AndOfTwoInputs", "IdA01 & IdA02 ", 0, 0, "0,0,0;4,0,0;0,0,1;7,0,0;", 3},
        ReadCase{"LeadingAndTrailingBlanksTrimmed", " \t IdA01\r\n", 0, 0, "0,0,0;7,0,0;", 1},
        ReadCase{"DoubleBlanksAreNoElements", "IdA01  &  IdA02", 0, 0, "0,0,0;4,0,0;0,0,1;7,0,0;", 3},
        ReadCase{"TimerDigitsThenBlank", "TR 500 IdA01 ", 0, 0, "4,0,3;5,0,5;5,0,0;5,0,0;0,0,0;7,0,0;", 5},
        ReadCase{"KnpInputAndNot", "IdA01 & ! IdSA02 ", 0, 0, "0,0,0;4,0,0;4,0,2;2,0,1;7,0,0;", 4},
        ReadCase{"RemoteLevelInput", "InC01 # V # F", 0, 0, "3,2,0;4,0,1;1,0,18;4,0,1;1,0,19;7,0,0;", 5},
        ReadCase{"Parentheses", "( IdA01 # IdB12 ) & IfAB", 0, 0, "6,0,1;0,0,0;4,0,1;0,1,11;6,0,2;4,0,0;1,0,5;7,0,0;", 7},
        ReadCase{"EmptyText", "", 0, 0, "7,0,0;", 0},
        ReadCase{"OnlyBlanks", "   ", 0, 0, "7,0,0;", 0},
        ReadCase{"NoSlotG", "IdA01 & IdG01 ", 2, 8, "", 0},
        ReadCase{"LowerCase", "ida01 ", 2, 0, "", 0},
        ReadCase{"NoBlankAfterOperand", "IdA01&IdA02", 2, 0, "", 0},
        ReadCase{"ParenthesisNeedsBlank", "(IdA01 )", 2, 0, "", 0},
        ReadCase{"NoBoardInSlot", "IdC03 ", 3, 0, "", 0},
        ReadCase{"NoKnpInSlotB", "IdA01 # IdSB01", 3, 8, "", 0},
        ReadCase{"CurrentInputWithoutKnc", "IfI3 ", 3, 0, "", 0},
        ReadCase{"RemoteOfTypeCommand", "InD01 ", 3, 0, "", 0},
        ReadCase{"UntypedRemote", "InE01", 3, 0, "", 0},
        ReadCase{"RemoteBeyondY", "InZ01", 2, 0, "", 0},
        ReadCase{"CoilNotHealthyInNewDocument", "IfDS", 3, 0, "", 0},
        ReadCase{"OffsetCountsInTrimmedText", "   IdA01 # IdZ01", 2, 8, "", 0},
        // A token is the whole word up to its blank: a longer word, a character outside ASCII or a
        // zero character in it, anywhere in a long text or at its end, matches nothing.
        ReadCase{"WordLongerThanAnyToken", "IdA01 # IdA01IdA02 & IdA01", 2, 8, "", 0},
        ReadCase{"EightCharactersWithTheBlank", "IdA01 # IdSA01x & IdA01", 2, 8, "", 0},
        ReadCase{"CharacterOutsideAscii", "IdA01 # IdA0\xB1 & IdA01", 2, 8, "", 0},
        ReadCase{"ZeroCharacterInWord", std::string("IdA01 # Id\0A01 & IdA01", 22), 2, 8, "", 0},
        ReadCase{"ZeroCharacterInTheLastWord", std::string("IdA01 # IdA\0" "1", 13), 2, 8, "", 0}),
    [](const auto& info) { return info.param.name; });

TEST(ReadingText, TokenLimitIsFiftyNine) {
    ConfigDocument doc(Variant::dorva2());
    doc.boards = boardsOf({{KNT, 'A'}});
    std::string text = "IdA01 ";
    // "IdA01 " plus 29 times "& IdA01 " is 1 + 58 = 59 tokens.
    for (int i = 0; i < 29; ++i) text += "& IdA01 "; // 59 tokens
    const ParsedEquation full = parseText(doc, text);
    EXPECT_EQ(full.result, kParseRead);
    EXPECT_EQ(full.elements, 59);

    // The "&" would be the 60th token, so reading stops there, and the offset is the full length
    // of the 59-token text, where that token begins.
    const ParsedEquation over = parseText(doc, text + "& ");
    EXPECT_EQ(over.result, kParseTooManyTokens);
    EXPECT_EQ(over.errorOffset, text.size());
    // More text of any kind after a full list ends reading too (it must never loop).
    EXPECT_EQ(parseText(doc, text + "???").result, kParseTooManyTokens);
    EXPECT_EQ(parseText(doc, text + "  ").result, kParseRead); // trailing blanks are trimmed
}

// IfDS reads only while every coil row holds state "0". A single row with "2" makes it not
// available.
TEST(ReadingText, IfDsNeedsEveryCoilRowCorrect) {
    ConfigDocument doc(Variant::dorva2());
    for (Row& row : doc.coilInputs.rows) row.field(col::coil::state) = "0";
    EXPECT_EQ(parseText(doc, "IfDS").result, kParseRead);
    doc.coilInputs.rows[1].field(col::coil::state) = "2";
    EXPECT_EQ(parseText(doc, "IfDS").result, kParseNotAvailable);
}

TEST(ReadingText, FirstGenerationIdentifiers) {
    ConfigDocument doc(Variant::dorva1());
    doc.boards = boardsOf({{KNC, 'G'}, {KNP, 'D'}});
    setRemoteInputType(doc, 'B', "Nivel");
    struct Case {
        std::string text;
        int result;
        const char* code;
    };
    // In dorva1, remote variables run from 01 to 12 (InB12 reads, InB13 does not). KNP inputs take
    // no slot letter: IdS02 reads while IdSD02 does not. InA01 fails because remote A has no type.
    for (const Case& c : {Case{"IfI1", 0, "1,0,14;7,0,0;"}, Case{"F", 0, "1,0,18;7,0,0;"}, Case{"IfSN", 2, ""},
                          Case{"InB07 # InB12", 0, "3,1,6;4,0,1;3,1,11;7,0,0;"}, Case{"InB13", 2, ""},
                          Case{"InU01", 2, ""}, Case{"InA01", 3, ""}, Case{"IdS02", 0, "2,0,1;7,0,0;"},
                          Case{"IdSD02", 2, ""}}) {
        const ParsedEquation parsed = parseText(doc, c.text);
        EXPECT_EQ(parsed.result, c.result) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(encodeEquation(parsed.tokens), c.code) << c.text;
        }
    }
    doc.boards = {};
    // With no boards fitted, the slot-less KNP input is no longer available.
    EXPECT_EQ(parseText(doc, "IdS01").result, kParseNotAvailable);
}

// Canonical text ends each operand with a blank and glues the delay to the operand it times ("TR
// 500IdA01 "). The dorva1 code decodes with that program's own numbering. Triples outside the
// token table decode to nothing, and none of these cases logs a message.
TEST(Decoding, GivesTheCanonicalTextOfBothPrograms) {
    MessageLog log;
    EXPECT_EQ(decodeEquation(Variant::dorva2(), "4,0,3;5,0,5;5,0,0;5,0,0;0,0,0;7,0,0;", log.sink()), "TR 500IdA01 ");
    EXPECT_EQ(decodeEquation(Variant::dorva2(), "0,0,0;4,0,0;4,0,2;2,1,1;7,0,0;", log.sink()), "IdA01 & ! IdSB02 ");
    EXPECT_EQ(decodeEquation(Variant::dorva2(), "7,0,0;", log.sink()), "");
    EXPECT_EQ(decodeEquation(Variant::dorva1(), "1,0,14;2,3,1;3,19,11;7,0,0;", log.sink()), "IfI1 IdS02 InT12 ");
    EXPECT_EQ(decodeEquation(Variant::dorva2(), "3,25,0;1,0,20;9,9,9;7,0,0;", log.sink()), ""); // out of the table
    EXPECT_TRUE(log.messages.empty());
}

TEST(Decoding, ExtremeStoredNumbersGiveNoUsableOperand) {
    // Whatever a damaged code holds where a number counts, its text never reads as a valid operand.
    ConfigDocument doc(Variant::dorva2());
    doc.boards = boardsOf({{KNT, 'A'}, {KNP, 'A'}, {KNC, 'A'}});
    // Every remote group is typed as a level, so any remote operand a decoded text names would be
    // available.
    for (int r = 0; r < doc.variant().remoteGroups; ++r) setRemoteInputType(doc, static_cast<char>('A' + r), "Nivel");
    // Each value v goes into the index or slot position of triples of kinds 0, 1, 2 and 3.
    // Whatever text results must be empty or fail to read, even with KNT, KNP and KNC all fitted
    // in A.
    for (const std::string v : {"2147483647", "-2147483648", "-1", "25", "99"}) {
        for (const std::string& code : {std::string("0,0,12;7,0,0;"), "0,0," + v + ";7,0,0;", "0," + v + ",0;7,0,0;", "2,0," + v + ";7,0,0;",
                                        "2," + v + ",0;7,0,0;", "1,0," + v + ";7,0,0;", "3," + v + ",0;7,0,0;"}) {
            const std::string text = decodeEquation(doc.variant(), code, {});
            EXPECT_TRUE(text.empty() || parseText(doc, text).result != kParseRead) << code << " -> " << text;
        }
        // The input and command decoders must take the same values without throwing, here with an
        // empty sink.
        EXPECT_NO_THROW(decodeInputCode(doc.variant(), "0," + v + ";1," + v + ";2,0;", {}));
        EXPECT_NO_THROW(decodeCommandCode(doc.variant(), v + "," + v + ";25,0;", {}));
    }
}

// blocks is the count equation 7 owns after the compile.
struct CompileCase {
    const char* name;
    std::string text;
    int result;
    int blocks;
};

class Compiling : public ::testing::TestWithParam<CompileCase> {};

TEST_P(Compiling, GivesResultAndOwnedBlocks) {
    const CompileCase& c = GetParam();
    ConfigDocument doc(Variant::dorva2());
    doc.boards = boardsOf({{KNT, 'A'}, {KNT, 'B'}, {KNP, 'A'}, {KNC, 'C'}});
    setRemoteInputType(doc, 'A', "Nivel");
    setRemoteInputType(doc, 'B', "Nivel");
    const ParsedEquation parsed = parseText(doc, c.text);
    // Every case must parse, so a failing result comes from the interpreter alone.
    ASSERT_EQ(parsed.result, kParseRead) << c.text;
    Interprete interpreter(Variant::dorva2());
    EXPECT_EQ(interpreter.compile(encodeEquation(parsed.tokens), 7), c.result);
    EXPECT_EQ(interpreter.blocksOf(7), c.blocks);
    // This interpreter has no other owner, so the free count is the total minus the blocks of
    // equation 7.
    EXPECT_EQ(interpreter.freeBlocks(), kFunctionBlocks - c.blocks);
}

// The delay limit is 67160: 67161 and any six-digit delay fail, while "01000" counts as five
// digits and compiles. Predefined inputs and the currents share one board group, so "IfMR & IfAB &
// IfVU" needs only its two ANDs. Each remote operand forms its own group even when it repeats, as
// "InA01 & InB01 & InA01" shows with 1 + 2 blocks.
INSTANTIATE_TEST_SUITE_P(
    Dorva2, Compiling,
    ::testing::Values(CompileCase{"OneGroupOneAnd", "IdA01 & IdA02", 5, 1},
                      CompileCase{"ThreeGroups", "IdA01 & IdB01 # IdSA01", 5, 4},
                      CompileCase{"BoardGroupPredefined", "IfMR & IfAB & IfVU", 5, 2},
                      CompileCase{"TimerTypedWithBlank", "TR 500 IdA01", 5, 1},
                      CompileCase{"LongestDelay", "TR 67160IdA01", 5, 1},
                      CompileCase{"DelayTooLong", "TR 67161IdA01", 0, 0},
                      CompileCase{"SixDigitDelay", "TR 100000IdA01", 0, 0},
                      CompileCase{"FiveDigitsWithLeadingZero", "TR 01000IdA01", 5, 1},
                      CompileCase{"Empty", "", 2, 0},
                      CompileCase{"NotOfGroup", "! ( IdA01 # IdA02 )", 5, 2},
                      CompileCase{"TimerOfGroup", "TR 5( IdA01 # IdA02 )", 5, 2},
                      CompileCase{"NestedGroups", "( ( IdA01 & IdB01 ) # ! IdA02 ) & TR 9V", 5, 1 + 1 + 1 + 1 + 1 + 1},
                      CompileCase{"TrueAndFalseFormNoGroup", "V & F", 5, 1},
                      CompileCase{"EachRemoteIsAGroup", "InA01 & InB01 & InA01", 5, 1 + 2},
                      CompileCase{"CurrentsShareTheBoardGroup", "IfI1 # IfI2 # IfDP", 5, 2},
                      CompileCase{"DoubleNot", "! ! IdA01", 0, 0},
                      CompileCase{"TwoOperands", "IdA01 IdA02", 0, 0},
                      CompileCase{"LeadingAnd", "& IdA01", 0, 0},
                      CompileCase{"TrailingAnd", "IdA01 &", 0, 0},
                      CompileCase{"UnclosedParenthesis", "( IdA01", 0, 0},
                      CompileCase{"UnopenedParenthesis", "IdA01 )", 0, 0},
                      CompileCase{"EmptyParentheses", "( )", 0, 0},
                      CompileCase{"TimerWithoutDelay", "TR IdA01", 0, 0},
                      CompileCase{"NotAfterDelay", "TR 5! IdA01", 0, 0},
                      CompileCase{"DelayAlone", "TR 5", 0, 0},
                      CompileCase{"CloseBeforeOpen", ") IdA01 (", 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(Compiling, RecompilingFreesTheOwnersBlocksFirst) {
    Interprete interpreter(Variant::dorva2());
    // Compiling the same code again leaves 4 blocks, not 8, so the old blocks are freed first. A
    // failing compile leaves the owner with 0.
    const std::string code = "0,0,0;4,0,0;0,1,0;4,0,1;4,0,2;0,0,1;7,0,0;"; // IdA01 & IdB01 # ! IdA02
    EXPECT_EQ(interpreter.compile(code, 3), kCompiled);
    EXPECT_EQ(interpreter.blocksOf(3), 4);
    EXPECT_EQ(interpreter.compile(code, 3), kCompiled);
    EXPECT_EQ(interpreter.blocksOf(3), 4);
    EXPECT_EQ(interpreter.compile("4,0,0;7,0,0;", 3), kCompileSyntaxError);
    EXPECT_EQ(interpreter.blocksOf(3), 0);
    EXPECT_EQ(interpreter.compile(code, 3), kCompiled);
    interpreter.release(3);
    EXPECT_EQ(interpreter.freeBlocks(), kFunctionBlocks);
}

TEST(Compiling, RunningOutOfBlocksFreesTheOwner) {
    Interprete interpreter(Variant::dorva2());
    const std::string twoAnds = "0,0,0;4,0,0;0,0,1;4,0,0;0,0,2;7,0,0;";
    // 149 equations of two blocks each take 298 blocks. The 2 left over mean kFunctionBlocks is
    // 300.
    for (int eq = 0; eq < 149; ++eq) ASSERT_EQ(interpreter.compile(twoAnds, eq), kCompiled);
    EXPECT_EQ(interpreter.freeBlocks(), 2);
    // The three-AND code needs 3 blocks and finds 2. It fails, and any blocks taken are handed
    // back, so 2 stay free.
    EXPECT_EQ(interpreter.compile("0,0,0;4,0,0;0,0,1;4,0,0;0,0,2;4,0,1;0,0,3;7,0,0;", 200), kCompileNoBlocks);
    EXPECT_EQ(interpreter.blocksOf(200), 0);
    EXPECT_EQ(interpreter.freeBlocks(), 2);
    EXPECT_EQ(interpreter.compile(twoAnds, 200), kCompiled);
    EXPECT_EQ(interpreter.freeBlocks(), 0);
    interpreter.releaseAll();
    EXPECT_EQ(interpreter.freeBlocks(), kFunctionBlocks);
}

// Blocks are taken group by group in the order the groups close, the whole expression last; in
// each group every NOT and TIMER first, then every AND and OR, after one AND per extra input group.
TEST(Compiling, TakesBlocksInReductionOrder) {
    ConfigDocument doc(Variant::dorva2());
    doc.boards = boardsOf({{KNT, 'A'}, {KNT, 'B'}});
    const ParsedEquation parsed = parseText(doc, "( IdA01 & ! IdB01 ) # TR 5( IdA02 & IdA03 # ! IdA04 ) & ! V");
    ASSERT_EQ(parsed.result, kParseRead);
    Interprete interpreter(Variant::dorva2());
    ASSERT_EQ(interpreter.compile(encodeEquation(parsed.tokens), 4), kCompiled);
    using K = BlockKind;
    // The expected list falls into three runs. For "( IdA01 & ! IdB01 )", the AND joining its two
    // input groups comes first, then the NOT, then its own AND. For the timed group "( IdA02 &
    // IdA03 # ! IdA04 )" the run is NOT, AND, OR. The whole expression comes last: TIMER, NOT, OR,
    // AND. That gives 10 blocks.
    const std::vector<K> expected{K::And, K::Not, K::And, K::Not, K::And, K::Or, K::Timer, K::Not, K::Or, K::And};
    std::vector<K> taken;
    // Blocks are walked in index order, keeping only those of owner 4.
    for (const Interprete::Block& b : interpreter.blocks())
        if (b.owner == 4) taken.push_back(b.kind);
    EXPECT_EQ(taken, expected);
}

// With no block free, the first step of the reduction decides: a NOT that finds no block, or a
// TIMER whose delay is too long.
TEST(Compiling, TheFirstFailingStepGivesTheResult) {
    Interprete interpreter(Variant::dorva2());
    const std::string twoAnds = "0,0,0;4,0,0;0,0,1;4,0,0;0,0,2;7,0,0;";
    // 150 equations of two blocks use all 300 blocks.
    for (int eq = 0; eq < 150; ++eq) ASSERT_EQ(interpreter.compile(twoAnds, eq), kCompiled);
    ASSERT_EQ(interpreter.freeBlocks(), 0);
    const std::string notFirst = "4,0,2;0,0,0;4,0,0;4,0,3;5,0,9;5,0,9;5,0,9;5,0,9;5,0,9;0,0,1;7,0,0;"; // ! IdA01 & TR 99999IdA02
    const std::string timerFirst = "4,0,3;5,0,9;5,0,9;5,0,9;5,0,9;5,0,9;0,0,1;4,0,0;4,0,2;0,0,0;7,0,0;"; // TR 99999IdA02 & ! IdA01
    // notFirst's NOT needs a block before anything else and finds none. timerFirst fails on its
    // 99999 delay before any block is needed.
    EXPECT_EQ(interpreter.compile(notFirst, 200), kCompileNoBlocks);
    EXPECT_EQ(interpreter.compile(timerFirst, 200), kCompileSyntaxError);
    // Freeing equation 0 returns 2 blocks. The NOT of notFirst then gets one, and the timer fails
    // next.
    interpreter.release(0);
    EXPECT_EQ(interpreter.compile(notFirst, 200), kCompileSyntaxError); // the NOT has its block now
    EXPECT_EQ(interpreter.blocksOf(200), 0);
}

// An owner's blocks need not lie together: recompiled with more blocks, it takes what others
// freed below and what is free above, and releasing gives all of them back.
TEST(Compiling, ReleasingFreesBlocksWhereverTheyLie) {
    Interprete interpreter(Variant::dorva2());
    const std::string twoAnds = "0,0,0;4,0,0;0,0,1;4,0,0;0,0,2;7,0,0;";
    const std::string fiveAnds = "0,0,0;4,0,0;0,0,1;4,0,0;0,0,2;4,0,0;0,0,3;4,0,0;0,0,4;4,0,0;0,0,5;7,0,0;";
    // Equations 1, 2 and 3 take blocks 0–1, 2–3 and 4–5.
    for (int eq : {1, 2, 3}) ASSERT_EQ(interpreter.compile(twoAnds, eq), kCompiled);
    interpreter.release(2);
    // Recompiling frees blocks 0–1 of equation 1. The five blocks then come from 0–3 and 6,
    // because 4–5 still belong to equation 3.
    ASSERT_EQ(interpreter.compile(fiveAnds, 1), kCompiled); // blocks 0, 1 (its own), 2, 3 (of 2), 6
    EXPECT_EQ(interpreter.blocksOf(1), 5);
    EXPECT_EQ(interpreter.blocks()[6].owner, 1);
    interpreter.release(1);
    EXPECT_EQ(interpreter.blocksOf(1), 0);
    // Only equation 3's two blocks, at 4–5, remain taken.
    EXPECT_EQ(interpreter.freeBlocks(), kFunctionBlocks - 2);
    EXPECT_EQ(interpreter.blocks()[4].owner, 3);
}

TEST(Compiling, StoredCodesOutsideTheLanguageAreSyntaxErrors) {
    Interprete interpreter(Variant::dorva2());
    MessageLog log;
    // Unknown kinds, out-of-range values, and a digit triple with no timer before it are all
    // syntax errors.
    for (const char* code : {"9,0,0;7,0,0;", "4,0,7;0,0,0;7,0,0;", "6,0,5;7,0,0;", "4,0,3;5,0,12;0,0,0;7,0,0;", "0,0,0;5,0,1;7,0,0;"})
        EXPECT_EQ(interpreter.compile(code, 1, log.sink()), kCompileSyntaxError) << code;
    EXPECT_EQ(interpreter.compile("", 1, log.sink()), kCompileEmpty);
    EXPECT_EQ(interpreter.compile("0,0,0;", 1, log.sink()), kCompiled); // no end triple: ends there
    EXPECT_EQ(interpreter.compile("x,0,0;7,0,0;", 1, log.sink()), kCompiled); // the kind keeps its 0
    // Only the "x" kind logs anything, and it logs exactly one conversion message. The other bad
    // codes fail silently.
    EXPECT_EQ(log.messages, (std::vector<Message>{{"Falla en conversión a numero entero", "Error", MessageIcon::Error}}));
}

TEST(Compiling, MoreThanSixtyTriplesAreReportedAndCut) {
    Interprete interpreter(Variant::dorva2());
    // One NOT and 29 ANDs each take a block, giving the 30 checked below.
    std::string code = "4,0,2;0,0,0;"; // ! IdA01, then 29 times & IdA01: 60 triples
    for (int i = 0; i < 29; ++i) code += "4,0,0;0,0,0;";
    MessageLog log;
    // The extra pair beyond 60 triples is dropped with one logged message, and the first 60 still
    // compile.
    EXPECT_EQ(interpreter.compile(code + "4,0,0;0,0,0;7,0,0;", 1, log.sink()), kCompiled);
    EXPECT_EQ(interpreter.blocksOf(1), 30);
    EXPECT_EQ(log.messages, (std::vector<Message>{{"Error al decodificar Ecuación", "Error", MessageIcon::Error}}));
}

} // namespace
} // namespace dorva
