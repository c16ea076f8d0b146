/*
 * Tests the tree that parseEquationTree builds from an equation's text. shape prints a tree in
 * prefix form, so structure, operator precedence and the mixed mark compare as one string. Each
 * case also evaluates the settled value with a set of inputs held at 1 and checks mixesAndOr
 * against the marks. A text that does not parse gives no tree, blank text gives an empty tree, and
 * operands lists each input once.
 */
#include "../logic/LogicFixture.h"

#include "core/workbench/EquationTree.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

// The tree in prefix form: &(..) and #(..) with a * when the level mixes both, !x, TRd(x).
std::string shape(const Variant& v, const EquationTree& tree, int i) {
    // Recurses from node i through child indices; And and Or print all children, Not and Timer
    // their single child.
    const EquationNode& n = tree.node(i);
    const auto list = [&](const char* op) {
        // A "*" follows the operator when the node's level mixes And and Or, e.g.
        // "#*(&*(IdA01,IdA02),IdA03)".
        std::string s = std::string(op) + (n.mixed ? "*(" : "(");
        for (std::size_t c = 0; c < n.children.size(); ++c)
            s += (c ? "," : "") + shape(v, tree, n.children[c]);
        return s + ")";
    };
    switch (n.kind) {
    case NodeKind::Operand: return std::string(trimBlanks(tokenText(v, n.token)));
    case NodeKind::Constant: return n.value ? "1" : "0";
    case NodeKind::Not: return "!" + shape(v, tree, n.children[0]);
    case NodeKind::Timer: return "TR" + std::to_string(n.delayMs) + "(" + shape(v, tree, n.children[0]) + ")";
    case NodeKind::And: return list("&");
    case NodeKind::Or: return list("#");
    }
    // Reached only by a kind outside the switch.
    return {};
}

struct TreeCase {
    const char* name;
    const char* text;
    const char* shape;  // "" for the empty tree, "-" for no tree
    const char* inputs; // the inputs held at 1, blank separated
    bool settled;
};

class TreeOfText : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeOfText, GivesShapeMarksAndSettledValue) {
    const TreeCase& c = GetParam();
    ConfigDocument doc(Variant::dorva2());
    // KNT and KNP in A, with C typed as level, make IdA inputs, IdSA01 and InC01 readable; "Foo"
    // in the last case is not.
    doc.boards = boardsOf({{KNT, 'A'}, {KNP, 'A'}});
    setRemoteInputType(doc, 'C', "Nivel");
    const auto tree = parseEquationTree(doc, c.text);
    if (std::string(c.shape) == "-") {
        EXPECT_FALSE(tree.has_value());
        return;
    }
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(tree->empty() ? "" : shape(doc.variant(), *tree, tree->root()), c.shape);
    if (tree->empty()) return;
    // Blanks around the list and the name match whole names only: "IdA02 IdA03" becomes " IdA02
    // IdA03 ", which holds " IdA02 " but no longer name starting with it.
    const std::string high = std::string(" ") + c.inputs + " ";
    const auto input = [&](const Token& t) {
        return high.find(" " + std::string(trimBlanks(tokenText(doc.variant(), t))) + " ") != std::string::npos;
    };
    EXPECT_EQ(evaluateSettled(*tree, input), c.settled);
    // Any "*" in the expected shape means the tree mixes And and Or somewhere, even if only inside
    // parentheses.
    EXPECT_EQ(tree->mixesAndOr(), std::string(c.shape).find('*') != std::string::npos);
}

// And binds tighter than Or: in AndBeforeOrOnTheRight, IdA02 alone at 1 leaves IdA02 & IdA03 and
// IdA01 at 0, so the value is 0.
INSTANTIATE_TEST_SUITE_P(
    Dorva2, TreeOfText,
    ::testing::Values(
        TreeCase{"Empty", "  ", "", "", false},
        TreeCase{"OneInput", "IdA01", "IdA01", "IdA01", true},
        TreeCase{"AndBeforeOr", "IdA01 & IdA02 # IdA03", "#*(&*(IdA01,IdA02),IdA03)", "IdA03", true},
        TreeCase{"AndBeforeOrOnTheRight", "IdA01 # IdA02 & IdA03", "#*(IdA01,&*(IdA02,IdA03))", "IdA02", false},
        TreeCase{"ParenthesesGroupAndUnmix", "( IdA01 # IdA02 ) & IdA03", "&(#(IdA01,IdA02),IdA03)", "IdA02 IdA03", true},
        TreeCase{"OneChainIsFlat", "IdA01 & IdA02 & IdA01", "&(IdA01,IdA02,IdA01)", "IdA01 IdA02", true},
        TreeCase{"NotBindsTheValueAfterIt", "! IdA01 & IdA02", "&(!IdA01,IdA02)", "IdA02", true},
        TreeCase{"NotOfAGroup", "! ( IdA01 & IdA02 )", "!&(IdA01,IdA02)", "IdA01", true},
        TreeCase{"TimerOfAnInput", "TR 500 IdSA01 # IdA02", "#(TR500(IdSA01),IdA02)", "IdSA01", true},
        TreeCase{"TimerOfAGroupInsideAMixedOuterLevel", "TR 20 ( IdA01 # IdA02 ) & IdA03 # InC01",
                 "#*(&*(TR20(#(IdA01,IdA02)),IdA03),InC01)", "InC01", true},
        TreeCase{"NestedTimers", "TR 10 ( TR 5 IdA01 )", "TR10(TR5(IdA01))", "IdA01", true},
        TreeCase{"Constants", "V & ! F", "&(1,!0)", "", true},
        TreeCase{"MixedOnlyInsideParentheses", "IdA01 & ( IdA02 # IdA03 & IdA04 )", "&(IdA01,#*(IdA02,&*(IdA03,IdA04)))",
                 "IdA01 IdA02", true},
        TreeCase{"SyntaxFault", "IdA01 & & IdA02", "-", "", false},
        TreeCase{"UnbalancedParenthesis", "( IdA01", "-", "", false},
        TreeCase{"NotReadable", "IdA01 & Foo", "-", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeOfText, OperandsAreDistinctInWrittenOrderAndLeaveConstantsOut) {
    ConfigDocument doc(Variant::dorva1());
    doc.boards = boardsOf({{KNT, 'A'}});
    setRemoteInputType(doc, 'B', "Nivel");
    // InB12 appears twice and V is a constant; the list keeps InB12 then IdA02, in order of first
    // appearance.
    const auto tree = parseEquationTree(doc, "InB12 & V # IdA02 & ! InB12 # TR 3 IdA02");
    ASSERT_TRUE(tree.has_value());
    std::vector<std::string> names;
    for (const Token& t : tree->operands()) names.emplace_back(trimBlanks(tokenText(doc.variant(), t)));
    EXPECT_EQ(names, (std::vector<std::string>{"InB12", "IdA02"}));
}

} // namespace
} // namespace dorva
