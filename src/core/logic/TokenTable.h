#pragma once
// Every token the equation language can read, in the order reading tries them: KNP-23 inputs,
// KNT-21 inputs, remote inputs, predefined inputs, operators, digits, separators. Built once per
// program from the token texts, so reading and decoding can never disagree.

#include "core/logic/EquationCode.h"
#include "core/variant/Variant.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

class TokenTable {
public:
    struct Entry {
        Token token;
        std::string text; // as tokenText gives it, blank included
    };

    static const TokenTable& of(const Variant& variant);

    // The token whose text stands in `text` at `pos`, or nullptr.
    const Entry* matchAt(std::string_view text, std::size_t pos) const;
    // The operand (kinds 0 .. 3) whose text without its closing blank is exactly `name`, or nullptr.
    const Entry* operandNamed(std::string_view name) const;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    explicit TokenTable(const Variant& variant);

    std::vector<Entry> entries_;
    std::array<std::vector<int>, 256> byFirstByte_; // entry numbers in try order
};

bool isOperand(const Token& token);

} // namespace dorva
