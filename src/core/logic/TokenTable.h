#pragma once
// Every token the equation language can read, in the order reading tries them: KNP-23 inputs,
// KNT-21 inputs, remote inputs, predefined inputs, operators, digits, separators. Built once per
// program from the token texts, so reading and decoding can never disagree.

#include "core/logic/CharacterBytes.h"
#include "core/logic/EquationCode.h"
#include "core/logic/KeyIndex.h"
#include "core/variant/Variant.h"

#include <array>
#include <string>
#include <string_view>
#include <cstdint>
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
    // The text of a token of the table, or nullptr for one outside it (tokenText gives that one).
    const std::string* textOf(const Token& token) const;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    explicit TokenTable(const Variant& variant);

    // Most texts are one short word closed by the blank, with no other blank: a text of that shape
    // stands at a position exactly when it equals the word there, blank included, so one look-up in
    // a table keyed by the word's bytes finds it. The rest (the digits) are tried in order; of both
    // candidates the one tried first wins.
    const Entry* irregularAt(std::string_view text, std::size_t pos) const;
    const Entry* wordEntry(std::uint64_t key) const { // none for key 0
        const int e = key == 0 ? -1 : words_.find(key);
        return e < 0 ? nullptr : &entries_[static_cast<std::size_t>(e)];
    }

    std::vector<Entry> entries_;
    KeyIndex words_;  // by a word's bytes
    KeyIndex tokens_; // by kind, slot and index
    std::vector<int> irregular_; // entry numbers in try order
    std::array<bool, 256> irregularFirst_{}; // the first characters of the irregular texts
};

// Here, as it runs for every token a check reads.
inline const TokenTable::Entry* TokenTable::matchAt(std::string_view text, std::size_t pos) const {
    if (pos >= text.size()) return nullptr;
    const Entry* irregular = irregularFirst_[static_cast<unsigned char>(text[pos])] ? irregularAt(text, pos) : nullptr;
    const Entry* regular = wordEntry(wordBytesAt(text, pos));
    if (regular == nullptr) return irregular;
    return irregular != nullptr && irregular < regular ? irregular : regular;
}

inline bool isOperand(const Token& token) { return token.kind >= kTokenKntInput && token.kind <= kTokenRemoteInput; }

} // namespace dorva
