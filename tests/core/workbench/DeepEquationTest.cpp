// An equation code nested far deeper than any equation: opening it says so on the code's line and
// reads only what the unit reads, so the check refuses the row, the file keeps the code whole, and
// the logic tools run over it.

#include "../fileformat/DeepEquationFile.h"
#include "../logic/LogicFixture.h"

#include "core/fileformat/OpenConfiguration.h"
#include "core/logic/Supervision.h"
#include "core/workbench/CrossReference.h"
#include "core/workbench/EquationReview.h"
#include "core/workbench/EquationTree.h"
#include "core/workbench/LogicSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace dorva {
namespace {

using namespace test;
namespace fs = std::filesystem;

class DeepEquation : public ::testing::TestWithParam<const Variant*> {};

// The deep code sits on L01 of the file deepEquationLines builds. The test opens that file, checks
// the table, then runs the review, the cross reference and the simulator over the refused row.
TEST_P(DeepEquation, OpeningReportsTheCodeAndTheToolsRunOnTheRefusedRow) {
    const Variant& v = *GetParam();
    const Lines lines = deepEquationLines(v);
    const std::string code = deepEquationCode();
    const auto codeLine = std::find(lines.begin(), lines.end(), "L01=" + code);
    // The position of the code's line is needed below for the expected message's line number.
    ASSERT_NE(codeLine, lines.end());
    // Process id and program name keep the files of parallel runs and of both programs apart.
    const fs::path file =
        fs::temp_directory_path() / ("deep-" + std::to_string(::getpid()) + "-" + std::string(v.programName) + ".qx2");
    ASSERT_TRUE(saveTextLines(file.string(), lines));

    Workspace ws(v, '.');
    std::vector<Message> messages;
    // Only the message callback is given; each message is collected for the comparison below.
    const ReadFeedback feedback{[&](const Message& m) { messages.push_back(m); }, {}, {}};
    const OpenResult opened = openConfiguration(ws.document(), file.string(), feedback, readHooks(ws)).result;
    // Removed before any assertion on the result, so a failed open still leaves no file behind.
    fs::remove(file);
    ASSERT_EQ(opened, OpenResult::Opened);
    // The check over every table code is what marks L01 with the error state.
    ws.checkTable(v.tableCodes.all);
    const ConfigDocument& doc = ws.document();

    const auto line = static_cast<std::size_t>(codeLine - lines.begin()) + 1;
    EXPECT_EQ(messages, (std::vector<Message>{
                            {"Error al decodificar Ecuación", "Error", MessageIcon::Error, MessageButtons::Ok, line}}));
    // The text shown is one "( " per triple the unit reads, and nothing after them.
    std::string sixtyOpen;
    for (std::size_t i = 0; i < kMaxEquationTriples; ++i)
        sixtyOpen += "( ";
    EXPECT_EQ(doc.leds.at("L01").field(col::led::text), sixtyOpen);
    EXPECT_EQ(doc.leds.at("L01").field(col::led::code), code) << "the file's code is kept whole";
    EXPECT_EQ(doc.leds.at("L01").field(col::led::state), std::to_string(kStateError));
    // Writing the document back reproduces every line of the file, the deep code included.
    EXPECT_EQ(writeConfiguration(doc, false), lines);

    for (const Finding& f : reviewEquations(doc, fs::temp_directory_path().string()))
        EXPECT_NE(f.place.row, "L01");
    for (const IdentifierUses& id : crossReference(doc, ws.pickLists()).identifiers)
        for (const InputUse& use : id.uses)
            EXPECT_NE(use.place.row, "L01");
    // The simulator still lists L01 with its text, but builds no tree for it.
    const LogicSimulator simulator(doc);
    const auto row = std::find_if(simulator.rows().begin(), simulator.rows().end(),
                                  [](const EquationRow& r) { return r.id == "L01"; });
    ASSERT_NE(row, simulator.rows().end());
    EXPECT_EQ(row->text, sixtyOpen);
    EXPECT_FALSE(row->tree.has_value());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DeepEquation, ::testing::ValuesIn(kPrograms), programName);

// Tokens handed over whole, however many: more than an equation holds are refused before any
// reading, and the deepest nesting an equation can hold still makes its tree.
TEST(DeepEquation, TheTreeRefusesMoreTokensThanAnEquationHolds) {
    const Variant& v = Variant::dorva2();
    const Token open{kTokenSeparator, 0, kSeparatorOpen}, close{kTokenSeparator, 0, kSeparatorClose};
    const Token input{kTokenKntInput, 0, 0};
    // nested(d) gives d opening separators, one KNT input and d closing separators: 2d + 1 tokens.
    const auto nested = [&](std::size_t depth) {
        std::vector<Token> tokens(depth, open);
        tokens.push_back(input);
        tokens.insert(tokens.end(), depth, close);
        return tokens;
    };
    // Too deep to fit an equation's token count, so no tree is built.
    EXPECT_FALSE(buildEquationTree(v, nested(kDeepNesting)).has_value());
    // The largest depth whose 2d + 1 tokens fit kMaxEquationTokens; one level more exceeds the
    // limit and is refused.
    const std::size_t deepestDepth = (kMaxEquationTokens - 1) / 2;
    EXPECT_FALSE(buildEquationTree(v, nested(deepestDepth + 1)).has_value());
    const auto deepest = buildEquationTree(v, nested(deepestDepth));
    ASSERT_TRUE(deepest.has_value());
    // Parentheses make no nodes, so the deepest tree is the single input as its root.
    ASSERT_EQ(deepest->nodes.size(), 1u);
    EXPECT_EQ(deepest->node(deepest->root()).token, input);
}

} // namespace
} // namespace dorva
