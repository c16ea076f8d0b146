#pragma once
// The findings of one equation read on its own: AND and OR mixed without parentheses, an operand
// repeated in a chain, a constant as an operand, a value that never changes, a TIMER of 0 ms.

#include "core/workbench/EquationReview.h"

#include <span>

namespace dorva {

// The most distinct operands whose every combination is tried; 4096 evaluations at most.
inline constexpr std::size_t kMaxOperandsTried = 12;

void reviewEquation(const Variant& variant, const RowPlace& place, std::span<const Token> tokens,
                    std::vector<Finding>& findings);

} // namespace dorva
