#pragma once
// Tokens of the equation language and the translation of the stored equation code into its text.

#include "core/common/Message.h"
#include "core/variant/Variant.h"

#include <string>
#include <string_view>
#include <vector>

namespace dorva {

enum TokenKind : int {
    kTokenKntInput = 0,
    kTokenPredefined = 1,
    kTokenKnpInput = 2,
    kTokenRemoteInput = 3,
    kTokenOperator = 4,
    kTokenDigit = 5,
    kTokenSeparator = 6,
    kTokenEnd = 7,
};

enum OperatorIndex : int { kOperatorAnd = 0, kOperatorOr = 1, kOperatorNot = 2, kOperatorTimer = 3 };
enum SeparatorIndex : int { kSeparatorBlank = 0, kSeparatorOpen = 1, kSeparatorClose = 2 };

struct Token {
    int kind = kTokenEnd;
    int slot = 0;
    int index = 0;
    bool operator==(const Token&) const = default;
};

inline constexpr std::size_t kMaxEquationTriples = 60; // 59 tokens and the end

// The text of one token: operands and operators end in one blank, a digit stands alone. Board and
// remote inputs show the slot and index they hold, even outside the boards or the group's variables;
// the end token, remote groups past the last letter and other values outside the token table give
// the empty text.
std::string tokenText(const Variant& variant, const Token& token);

// The tokens of a stored code, at most 60 triples, the end token last when the code has one.
// A code with more triples gets "Error al decodificar Ecuación".
std::vector<Token> readEquationCode(std::string_view code, const MessageSink& sink);

// The equation text of a stored code: the texts of its tokens up to the end token, read as
// readEquationCode reads them (a code of more than 60 triples is reported and cut there).
std::string decodeEquation(const Variant& variant, std::string_view code, const MessageSink& sink);

// The stored code of tokens: blanks left out, the end triple appended.
std::string encodeEquation(const std::vector<Token>& tokens);

} // namespace dorva
