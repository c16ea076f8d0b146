/*
 * Checks one equation on its own by turning its tokens into a tree and walking its nodes. Each
 * kind of finding is added at most once per equation, guarded by a flag. The constant-value test
 * runs last and evaluates every combination of the distinct operands.
 */
#include "core/workbench/EquationFindings.h"

#include "core/workbench/EquationTree.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace dorva {
namespace {

bool isChain(const EquationNode& node) { return node.kind == NodeKind::And || node.kind == NodeKind::Or; }

// The first operand written twice among the direct operands of one chain, or nothing.
const Token* repeatedOperand(const EquationTree& tree, const EquationNode& chain) {
    // Only direct Operand children are compared, so an A inside an inner parenthesised group does
    // not count against an outer A. The scan over j < i returns the second occurrence.
    for (std::size_t i = 0; i < chain.children.size(); ++i) {
        const EquationNode& a = tree.node(chain.children[i]);
        if (a.kind != NodeKind::Operand) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const EquationNode& b = tree.node(chain.children[j]);
            if (b.kind == NodeKind::Operand && b.token == a.token) return &a.token;
        }
    }
    return nullptr;
}

// The value the equation always takes, when every combination of its operands gives the same.
std::optional<bool> alwaysTheSame(const EquationTree& tree) {
    // Constants are not Operand nodes, so the equation V alone has no operands. The loop below
    // then runs zero times and the result is always 1.
    const std::vector<Token> operands = tree.operands();
    if (operands.size() > kMaxOperandsTried) return std::nullopt;
    std::uint32_t combination = 0;
    // Operand i reads bit i of combination. For A OR NOT A, combinations 0 and 1 both evaluate to
    // true, so the equation always gives 1.
    auto input = [&](const Token& t) {
        const auto at = std::find(operands.begin(), operands.end(), t) - operands.begin();
        return ((combination >> at) & 1U) != 0;
    };
    const bool first = evaluateSettled(tree, input);
    for (combination = 1; combination < (1U << operands.size()); ++combination)
        if (evaluateSettled(tree, input) != first) return std::nullopt;
    return first;
}

} // namespace

void reviewEquation(const Variant& variant, const RowPlace& place, std::span<const Token> tokens,
                    std::vector<Finding>& findings) {
    // A text that does not follow the syntax is the checker's error, not a finding.
    const auto tree = buildEquationTree(variant, tokens);
    // An empty field builds an empty tree and gives no findings.
    if (!tree || tree->empty()) return;
    auto add = [&](const char* code, std::string text) { findings.push_back({place, code, std::move(text)}); };
    if (tree->mixesAndOr())
        add("mezcla-y-o", "AND y OR en un mismo nivel sin paréntesis: el orden de evaluación del equipo no está "
                          "documentado, conviene indicarlo con paréntesis");
    bool repeated = false, constant = false, zeroDelay = false;
    for (const EquationNode& node : tree->nodes) {
        if (isChain(node) && !repeated)
            if (const Token* twice = repeatedOperand(*tree, node)) {
                repeated = true;
                add("operando-repetido", operandName(variant, *twice) + " aparece dos veces en la misma cadena " +
                                             (node.kind == NodeKind::And ? "AND" : "OR"));
            }
        // Only operands of AND, OR and NOT are checked, so a constant under a TIMER or standing
        // alone is left to the always-the-same check.
        if ((isChain(node) || node.kind == NodeKind::Not) && !constant)
            for (const int child : node.children)
                if (tree->node(child).kind == NodeKind::Constant && !constant) {
                    constant = true;
                    add("constante", std::string(tree->node(child).value ? "V" : "F") +
                                         " como operando: ¿se quería una entrada?");
                }
        if (node.kind == NodeKind::Timer && node.delayMs == 0 && !zeroDelay) {
            zeroDelay = true;
            add("retardo-cero", "TIMER de 0 ms: no retarda nada");
        }
    }
    if (const auto value = alwaysTheSame(*tree))
        add("siempre-igual", std::string("la ecuación vale siempre ") + (*value ? "1" : "0"));
}

} // namespace dorva
