#pragma once
// An equation as a tree: AND binds before OR, NOT binds the value after it, TR d x is an on-delay of
// d milliseconds on x, parentheses group. Built from the tokens the equation language reads, so the
// tree and the checker can never read a text differently.

#include "core/document/ConfigDocument.h"
#include "core/logic/EquationCode.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

enum class NodeKind { Operand, Constant, Not, Timer, And, Or };

struct EquationNode {
    NodeKind kind = NodeKind::Operand;
    Token token;               // Operand: the input read; Constant: the V or F token
    bool value = false;        // Constant: V is true, F false
    long delayMs = 0;          // Timer: the delay digits as written
    std::vector<int> children; // Not, Timer: one; And, Or: two or more, in the written order
    // And, Or: the level this chain stands on mixes AND and OR without parentheses, so the result
    // hangs on which of the two binds first.
    bool mixed = false;
};

struct EquationTree {
    std::vector<EquationNode> nodes; // every child before its parent, the root last; none when empty

    bool empty() const { return nodes.empty(); }
    int root() const { return static_cast<int>(nodes.size()) - 1; }
    const EquationNode& node(int i) const { return nodes.at(static_cast<std::size_t>(i)); }
    // Whether any AND/OR level of the equation mixes both without parentheses.
    bool mixesAndOr() const;
    // The distinct inputs, in the order first written; constants are no inputs.
    std::vector<Token> operands() const;
};

// The tree of tokens as reading gives them (blanks skipped, reading stops at an end token), or
// nothing when they do not follow the equation's syntax or are more than an equation holds. No
// tokens give the empty tree.
std::optional<EquationTree> buildEquationTree(const Variant& variant, std::span<const Token> tokens);

// The tree of an equation text read against the document as it stands; nothing when the text
// does not read or does not follow the syntax.
std::optional<EquationTree> parseEquationTree(const ConfigDocument& doc, std::string_view text);

// An equation's text as the logic tools show it: a blank between a timer's delay and what follows
// it ("TR 2000 IdA03" where the row holds "TR 2000IdA03"), the rest as written. What cannot be read
// stays as it is.
std::string toolEquationText(const Variant& variant, std::string_view text);

// The value of a non-empty tree with each timer taking its input's value at once: what the
// equation settles to once every delay has run out, inputs held.
bool evaluateSettled(const EquationTree& tree, const std::function<bool(const Token&)>& input);

} // namespace dorva
