#include "core/logic/EquationParser.h"

#include "core/logic/BoardQueries.h"
#include "core/logic/TokenTable.h"
#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {
ParsedEquation parseText(const ConfigDocument& doc, std::string_view text) {
    ParsedEquation parsed;
    const std::string_view trimmed = trimBlanks(text);
    parsed.leadingTrimmed = trimmed.empty() ? 0 : static_cast<std::size_t>(trimmed.data() - text.data());
    // Every token text but a digit ends in a blank, so the last token needs one after it.
    const std::string padded = std::string(trimmed) + ' ';
    const TokenTable& table = TokenTable::of(doc.variant());

    parsed.tokens.reserve(std::min(padded.size(), kMaxEquationTokens));
    std::size_t pos = 0;
    while (pos < padded.size()) {
        // A full token list ends reading, whatever follows; waiting for a non-match would never end.
        if (parsed.tokens.size() >= kMaxEquationTokens) {
            parsed.result = kParseTooManyTokens;
            parsed.errorOffset = pos;
            return parsed;
        }
        const TokenTable::Entry* entry = table.matchAt(padded, pos);
        if (!entry) {
            parsed.result = kParseNotRecognised;
            parsed.errorOffset = pos;
            return parsed;
        }
        if (isOperand(entry->token) && !operandAvailable(doc, entry->token)) {
            parsed.result = kParseNotAvailable;
            parsed.errorOffset = pos;
            return parsed;
        }
        parsed.tokens.push_back(entry->token);
        if (!(entry->token.kind == kTokenSeparator && entry->token.index == kSeparatorBlank)) ++parsed.elements;
        pos += entry->text.size();
    }
    return parsed;
}

bool isEmptyEquation(std::string_view text) { return trimBlanks(text).empty(); }

std::vector<Token> readTokens(const Variant& variant, std::string_view text) {
    const TokenTable& table = TokenTable::of(variant);
    const std::string padded = std::string(trimBlanks(text)) + ' ';
    std::vector<Token> tokens;
    // One token past what an equation holds is enough to tell a text too long, however long it is.
    for (std::size_t pos = 0; pos < padded.size() && tokens.size() <= kMaxEquationTokens;) {
        const TokenTable::Entry* entry = table.matchAt(padded, pos);
        if (entry == nullptr) break;
        if (entry->token.kind != kTokenSeparator || entry->token.index != kSeparatorBlank) tokens.push_back(entry->token);
        pos += entry->text.size();
    }
    return tokens;
}

std::string readableInsertion(const Variant& variant, std::string_view before, std::string_view inserted) {
    // Every token text but a delay digit ends in a blank, so `before` ends on a token's end exactly
    // when reading it token by token uses it up.
    const TokenTable& table = TokenTable::of(variant);
    std::size_t pos = 0;
    while (pos < before.size()) {
        const TokenTable::Entry* entry = table.matchAt(before, pos);
        if (entry == nullptr) break;
        pos += entry->text.size();
    }
    return pos == before.size() ? std::string(inserted) : ' ' + std::string(inserted);
}

} // namespace dorva
