/*
 * Turns a syntax-checked token list into a flat node vector and evaluates that vector. Nodes are
 * appended only after their children, so every child index is lower than its parent's and the last
 * node is the root; evaluateSettled relies on that order. buildEquationTree drops blanks and the
 * end token, limits the length and checks the syntax before TreeBuilder runs. toolEquationText
 * only reformats text.
 */
#include "core/workbench/EquationTree.h"

#include "core/logic/EquationParser.h"
#include "core/logic/EquationSyntax.h"
#include "core/logic/TokenTable.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace dorva {
namespace {

bool isOperator(const Token& t, int index) { return t.kind == kTokenOperator && t.index == index; }
bool isSeparator(const Token& t, int index) { return t.kind == kTokenSeparator && t.index == index; }

// Reads tokens that follow the syntax, so every shape met here is a valid one, left to right. Each
// open parenthesis starts a level on a stack of its own, so nesting costs no call depth.
class TreeBuilder {
public:
    explicit TreeBuilder(const Variant& variant)
        : trueIndex_(variant.predefinedIndex("V")), falseIndex_(variant.predefinedIndex("F")) {}

    // Reading A AND B OR C: A and B become factors, OR closes them into an AND term, C becomes a
    // factor, and the final endLevel joins the AND node and C under an OR node marked mixed.
    EquationTree build(std::span<const Token> tokens) {
        std::vector<Level> levels(1);
        for (std::size_t pos = 0; pos < tokens.size();) {
            const Token& t = tokens[pos++];
            if (isOperator(t, kOperatorNot)) {
                levels.back().prefix = EquationNode{.kind = NodeKind::Not};
            } else if (isOperator(t, kOperatorTimer)) {
                long delay = 0;
                // Digits past what a delay can hold saturate; the checker refuses such a delay anyway.
                for (; pos < tokens.size() && tokens[pos].kind == kTokenDigit; ++pos)
                    delay = delay > (LONG_MAX - 9) / 10 ? LONG_MAX : delay * 10 + tokens[pos].index;
                levels.back().prefix = EquationNode{.kind = NodeKind::Timer, .delayMs = delay};
            } else if (isOperator(t, kOperatorAnd)) {
                levels.back().sawAnd = true;
            } else if (isOperator(t, kOperatorOr)) {
                endChain(levels.back());
                levels.back().sawOr = true;
            } else if (isSeparator(t, kSeparatorOpen)) {
                // A parenthesised group is read on a fresh level and, once closed, enters the
                // outer level as one factor. A pending NOT or TIMER therefore binds the whole
                // group.
                levels.emplace_back();
            } else if (isSeparator(t, kSeparatorClose)) {
                const int inner = endLevel(levels.back());
                levels.pop_back();
                addFactor(levels.back(), inner);
            } else {
                addFactor(levels.back(), operand(t));
            }
        }
        endLevel(levels.back());
        return std::move(tree_);
    }

private:
    // One level: the factors of the AND chain being read, the terms joined by OR.
    struct Level {
        std::optional<EquationNode> prefix; // a NOT or TIMER waiting for the value after it
        std::vector<int> factors;
        std::vector<int> terms;
        std::vector<int> ands; // AND nodes made on this level
        bool sawAnd = false, sawOr = false;
    };

    // The returned value is used as the new node's index, which a later node collects as a child.
    int add(EquationNode node) {
        tree_.nodes.push_back(std::move(node));
        return tree_.root();
    }

    int operand(const Token& token) {
        if (token.kind == kTokenPredefined && (token.index == trueIndex_ || token.index == falseIndex_))
            return add(EquationNode{.kind = NodeKind::Constant, .token = token, .value = token.index == trueIndex_});
        return add(EquationNode{.kind = NodeKind::Operand, .token = token});
    }

    // A value read on `level`, bound first by the NOT or TIMER before it.
    void addFactor(Level& level, int value) {
        if (level.prefix) {
            level.prefix->children = {value};
            // Clearing prefix here keeps it from binding the next factor as well.
            value = add(*std::exchange(level.prefix, std::nullopt));
        }
        level.factors.push_back(value);
    }

    void endChain(Level& level) {
        // A lone factor becomes the term itself, so no AND node ever wraps a single value.
        if (level.factors.size() == 1) {
            level.terms.push_back(level.factors.front());
        } else {
            level.terms.push_back(add(EquationNode{.kind = NodeKind::And, .children = level.factors}));
            level.ands.push_back(level.terms.back());
        }
        level.factors.clear();
    }

    // The value of a whole level: AND chains first, joined by OR.
    int endLevel(Level& level) {
        endChain(level);
        // mixed is set on every AND node of the level and on its OR node. A level that has only
        // one of the two stays unmarked, as with (A OR B) AND C.
        const bool mixed = level.sawAnd && level.sawOr;
        for (int a : level.ands)
            tree_.nodes[static_cast<std::size_t>(a)].mixed = mixed;
        if (level.terms.size() == 1) return level.terms.front();
        return add(EquationNode{.kind = NodeKind::Or, .children = std::move(level.terms), .mixed = mixed});
    }

    const int trueIndex_, falseIndex_;
    EquationTree tree_;
};

} // namespace

bool EquationTree::mixesAndOr() const {
    return std::any_of(nodes.begin(), nodes.end(), [](const EquationNode& n) { return n.mixed; });
}

// Returns the distinct operand tokens in node order, with constants excluded.
std::vector<Token> EquationTree::operands() const {
    std::vector<Token> found;
    for (const EquationNode& n : nodes)
        if (n.kind == NodeKind::Operand && std::find(found.begin(), found.end(), n.token) == found.end())
            found.push_back(n.token);
    return found;
}

std::optional<EquationTree> buildEquationTree(const Variant& variant, std::span<const Token> tokens) {
    // kept is capped at kMaxEquationTokens; one more non-blank token before the end refuses the
    // whole list.
    std::vector<Token> kept;
    kept.reserve(std::min(tokens.size(), kMaxEquationTokens));
    for (const Token& t : tokens) {
        if (t.kind == kTokenEnd) break;
        if (isSeparator(t, kSeparatorBlank)) continue;
        // More tokens than an equation holds make no equation the unit could take: refused unread.
        if (kept.size() == kMaxEquationTokens) return std::nullopt;
        kept.push_back(t);
    }
    // Only blanks, or an end token first, give an empty tree rather than a refusal.
    if (kept.empty()) return EquationTree{};
    if (!followsSyntax(kept)) return std::nullopt;
    return TreeBuilder(variant).build(kept);
}

std::optional<EquationTree> parseEquationTree(const ConfigDocument& doc, std::string_view text) {
    const ParsedEquation parsed = parseText(doc, text);
    if (parsed.result != kParseRead) return std::nullopt;
    return buildEquationTree(doc.variant(), parsed.tokens);
}

// One pass in node order fills values, which works because children come before parents. A TIMER
// passes its input on unchanged, giving the value once the delay has run out. An empty tree reads
// false.
bool evaluateSettled(const EquationTree& tree, const std::function<bool(const Token&)>& input) {
    std::vector<char> values(tree.nodes.size());
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        const EquationNode& n = tree.nodes[i];
        const auto child = [&](std::size_t c) { return values[static_cast<std::size_t>(n.children[c])] != 0; };
        bool v = false;
        switch (n.kind) {
        case NodeKind::Operand: v = input(n.token); break;
        case NodeKind::Constant: v = n.value; break;
        case NodeKind::Not: v = !child(0); break;
        case NodeKind::Timer: v = child(0); break;
        case NodeKind::And:
            v = true;
            for (std::size_t c = 0; c < n.children.size(); ++c) v = v && child(c);
            break;
        case NodeKind::Or:
            for (std::size_t c = 0; c < n.children.size(); ++c) v = v || child(c);
            break;
        }
        values[i] = v;
    }
    return !values.empty() && values.back() != 0;
}

std::string toolEquationText(const Variant& variant, std::string_view text) {
    const TokenTable& table = TokenTable::of(variant);
    std::string shown;
    shown.reserve(text.size() + 8);
    bool afterDigit = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const TokenTable::Entry* entry = table.matchAt(text, pos);
        if (entry == nullptr) break;
        const bool digit = entry->token.kind == kTokenDigit;
        const bool blank = entry->token.kind == kTokenSeparator && entry->token.index == kSeparatorBlank;
        // A blank is added only between a digit token and a following token that is neither a
        // digit nor a blank, so a delay's digits stay apart from what comes next.
        if (afterDigit && !digit && !blank) shown += ' ';
        shown += text.substr(pos, entry->text.size());
        afterDigit = digit;
        pos += entry->text.size();
    }
    // Text from the first position that no token matches is copied unchanged.
    shown += text.substr(pos);
    return shown;
}

} // namespace dorva
