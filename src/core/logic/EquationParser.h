#pragma once
// Reading an equation text into tokens, with every operand checked against the boards and the
// remote input types as they stand.

#include "core/document/ConfigDocument.h"
#include "core/logic/EquationCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace dorva {

enum ParseResult : int { kParseRead = 0, kParseTooManyTokens = 1, kParseNotRecognised = 2, kParseNotAvailable = 3 };

inline constexpr std::size_t kMaxEquationTokens = kMaxEquationTriples - 1;

struct ParsedEquation {
    int result = kParseRead;
    std::vector<Token> tokens;    // blanks included, as read
    int elements = 0;             // tokens other than blanks
    std::size_t errorOffset = 0;  // in the trimmed text
    std::size_t leadingTrimmed = 0; // characters trimmed off the front of the given text
};

// Leading and trailing blanks and control characters are trimmed first; offsets count in what is left.
ParsedEquation parseText(const ConfigDocument& doc, std::string_view text);

// The tokens of a text as far as they read, blanks left out, whether the boards have the points or
// not: what the text names, even where the checker refuses it. Reading stops one token past the
// most an equation holds.
std::vector<Token> readTokens(const Variant& variant, std::string_view text);

// `inserted` (a token's text) as it must go in after `before` for the whole to read: with a blank
// first when `before` ends inside a token, as an operand or operator typed without its closing
// blank does ("IdA02" then "& ").
std::string readableInsertion(const Variant& variant, std::string_view before, std::string_view inserted);

// A text of blanks only: the row holds no equation (the checker's empty state).
bool isEmptyEquation(std::string_view text);

} // namespace dorva
