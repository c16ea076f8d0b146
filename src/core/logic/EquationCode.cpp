#include "core/logic/EquationCode.h"

#include "core/document/Identifiers.h"
#include "core/logic/CodeReader.h"
#include "core/logic/TokenTable.h"

#include <algorithm>
#include <array>

namespace dorva {

std::string tokenText(const Variant& variant, const Token& t) {
    static constexpr std::array<const char*, 4> operators{"& ", "# ", "! ", "TR "};
    static constexpr std::array<const char*, 3> separators{" ", "( ", ") "};
    switch (t.kind) {
    // Board inputs show whatever slot and index the code holds: one outside the boards gives an
    // identifier that reading refuses, so a damaged code is judged faulty instead of vanishing.
    case kTokenKntInput:
        return kntInputKey(t.slot, t.index) + " ";
    case kTokenPredefined:
        if (t.index < 0 || t.index >= static_cast<int>(variant.predefinedInputs.size())) return {};
        return std::string(variant.predefinedInputs[t.index].code) + " ";
    case kTokenKnpInput:
        return knpInputKey(variant, t.slot, t.index) + " ";
    case kTokenRemoteInput:
        // Groups past the last letter show nothing; a variable past the group's last is shown as
        // held, so that it is refused rather than taken for the group's first.
        if (t.slot >= variant.remoteGroups) return {};
        return remoteInputVariableKey(t.slot, t.index) + " ";
    case kTokenOperator:
        return t.index >= 0 && t.index < 4 ? operators[t.index] : std::string();
    case kTokenDigit:
        return t.index >= 0 && t.index <= 9 ? std::to_string(t.index) : std::string();
    case kTokenSeparator:
        return t.index >= 0 && t.index < 3 ? separators[t.index] : std::string();
    default:
        return {};
    }
}

std::vector<Token> readEquationCode(std::string_view code, const MessageSink& sink) {
    bool overflow = false;
    const auto triples = readNumberGroups<3>(code, kMaxEquationTriples, kTokenEnd, sink, &overflow);
    if (overflow && sink) sink(Message{kMessageDecodeEquation, kTitleError, MessageIcon::Error});
    std::vector<Token> tokens;
    tokens.reserve(triples.size());
    for (const auto& t : triples) tokens.push_back(Token{t[0], t[1], t[2]});
    return tokens;
}

std::string decodeEquation(const Variant& variant, std::string_view code, const MessageSink& sink) {
    // A code longer than the unit holds is reported and read as far as the unit reads it: its first
    // 60 triples, none of them the end, make a text too long for an equation, so its row is still
    // refused, and no text holds more tokens than an equation can.
    const TokenTable& table = TokenTable::of(variant);
    std::string text;
    text.reserve(std::min(code.size(), kMaxEquationTriples * 8)); // most token texts are shorter than their triple
    for (const Token& token : readEquationCode(code, sink)) {
        if (token.kind == kTokenEnd) break;
        if (const std::string* known = table.textOf(token))
            text += *known;
        else
            text += tokenText(variant, token);
    }
    return text;
}

std::string encodeEquation(const std::vector<Token>& tokens) {
    std::string code;
    for (const Token& t : tokens) {
        if (t.kind == kTokenEnd) break;
        if (t.kind == kTokenSeparator && t.index == kSeparatorBlank) continue;
        code += std::to_string(t.kind) + ',' + std::to_string(t.slot) + ',' + std::to_string(t.index) + ';';
    }
    return code + std::string(kEmptyEquationCode);
}

} // namespace dorva
