#include "core/workbench/EquationTree.h"

#include "core/logic/EquationParser.h"
#include "core/logic/EquationSyntax.h"
#include "core/logic/TokenTable.h"

#include <algorithm>
#include <climits>

namespace dorva {
namespace {

bool isOperator(const Token& t, int index) { return t.kind == kTokenOperator && t.index == index; }
bool isSeparator(const Token& t, int index) { return t.kind == kTokenSeparator && t.index == index; }

// Recursive descent over tokens that follow the syntax, so every shape met here is a valid one.
class TreeBuilder {
public:
    TreeBuilder(const Variant& variant, std::vector<Token> tokens) : variant_(variant), tokens_(std::move(tokens)) {}

    EquationTree build() {
        if (!tokens_.empty()) orLevel();
        return std::move(tree_);
    }

private:
    int add(EquationNode node) {
        tree_.nodes.push_back(std::move(node));
        return tree_.root();
    }
    const Token& peek() const { return tokens_[pos_]; }
    bool more() const { return pos_ < tokens_.size(); }

    // One level: terms joined by AND first, those joined by OR.
    int orLevel() {
        std::vector<int> terms;
        std::vector<int> ands; // AND nodes made on this level
        bool sawAnd = false, sawOr = false;
        for (;;) {
            std::vector<int> factors{factor()};
            while (more() && isOperator(peek(), kOperatorAnd)) {
                ++pos_;
                sawAnd = true;
                factors.push_back(factor());
            }
            if (factors.size() == 1) {
                terms.push_back(factors.front());
            } else {
                terms.push_back(add(EquationNode{.kind = NodeKind::And, .children = std::move(factors)}));
                ands.push_back(terms.back());
            }
            if (!(more() && isOperator(peek(), kOperatorOr))) break;
            ++pos_;
            sawOr = true;
        }
        const bool mixed = sawAnd && sawOr;
        for (int a : ands) tree_.nodes[static_cast<std::size_t>(a)].mixed = mixed;
        if (terms.size() == 1) return terms.front();
        return add(EquationNode{.kind = NodeKind::Or, .children = std::move(terms), .mixed = mixed});
    }

    int factor() {
        if (isOperator(peek(), kOperatorNot)) {
            ++pos_;
            const int value = primary();
            return add(EquationNode{.kind = NodeKind::Not, .children = {value}});
        }
        if (isOperator(peek(), kOperatorTimer)) {
            ++pos_;
            long delay = 0;
            // Digits past what a delay can hold saturate; the checker refuses such a delay anyway.
            while (more() && peek().kind == kTokenDigit) {
                delay = delay > (LONG_MAX - 9) / 10 ? LONG_MAX : delay * 10 + peek().index;
                ++pos_;
            }
            const int input = primary();
            return add(EquationNode{.kind = NodeKind::Timer, .delayMs = delay, .children = {input}});
        }
        return primary();
    }

    int primary() {
        if (isSeparator(peek(), kSeparatorOpen)) {
            ++pos_;
            const int inner = orLevel();
            ++pos_; // the close parenthesis
            return inner;
        }
        const Token token = tokens_[pos_++];
        if (token.kind == kTokenPredefined && (token.index == trueIndex() || token.index == falseIndex()))
            return add(EquationNode{.kind = NodeKind::Constant, .token = token, .value = token.index == trueIndex()});
        return add(EquationNode{.kind = NodeKind::Operand, .token = token});
    }

    int trueIndex() const { return variant_.predefinedIndex("V"); }
    int falseIndex() const { return variant_.predefinedIndex("F"); }

    const Variant& variant_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    EquationTree tree_;
};

} // namespace

bool EquationTree::mixesAndOr() const {
    return std::any_of(nodes.begin(), nodes.end(), [](const EquationNode& n) { return n.mixed; });
}

std::vector<Token> EquationTree::operands() const {
    std::vector<Token> found;
    for (const EquationNode& n : nodes)
        if (n.kind == NodeKind::Operand && std::find(found.begin(), found.end(), n.token) == found.end())
            found.push_back(n.token);
    return found;
}

std::optional<EquationTree> buildEquationTree(const Variant& variant, std::span<const Token> tokens) {
    std::vector<Token> kept;
    kept.reserve(tokens.size());
    for (const Token& t : tokens) {
        if (t.kind == kTokenEnd) break;
        if (!isSeparator(t, kSeparatorBlank)) kept.push_back(t);
    }
    if (kept.empty()) return EquationTree{};
    if (!followsSyntax(kept)) return std::nullopt;
    return TreeBuilder(variant, std::move(kept)).build();
}

std::optional<EquationTree> parseEquationTree(const ConfigDocument& doc, std::string_view text) {
    const ParsedEquation parsed = parseText(doc, text);
    if (parsed.result != kParseRead) return std::nullopt;
    return buildEquationTree(doc.variant(), parsed.tokens);
}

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
        if (afterDigit && !digit && !blank) shown += ' ';
        shown += text.substr(pos, entry->text.size());
        afterDigit = digit;
        pos += entry->text.size();
    }
    shown += text.substr(pos);
    return shown;
}

} // namespace dorva
