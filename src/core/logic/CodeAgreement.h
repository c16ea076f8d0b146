#pragma once
// Whether a row's stored code holds what its text reads as. The text is decoded from the code, but
// a code part that has no text (an operator above 3, a kind above 7, an unknown input type) drops
// out of it, and a field that is not a whole number reads as the field before it; so a damaged
// code can show a sound text. Codes are compared as groups of numbers up to their end group: the
// end group may be missing, and what follows it is never read.

#include "core/logic/EquationCode.h"
#include "core/variant/Variant.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace dorva {

// Tokens as read from the text; blanks and an end token are left out of the comparison.
bool equationCodeAgrees(std::string_view code, std::span<const Token> tokens);
// An analog input code against the type and index read from its text, or none for an empty text.
bool inputCodeAgrees(std::string_view code, const std::optional<std::pair<int, int>>& input);
// A command code against the group and variable read from its text, or none for an empty text.
bool commandCodeAgrees(const Variant& variant, std::string_view code,
                       const std::optional<std::pair<int, int>>& command);

} // namespace dorva
