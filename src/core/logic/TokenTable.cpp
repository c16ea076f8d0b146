/*
 * Builds, once per variant, the list of every token with its text, and two indexes over that list:
 * one by kind, slot and index for turning a token into text, one by the bytes of a word-shaped
 * text for reading. Texts that are not one word closed by the blank go into a list tried in entry
 * order. A 256-flag table of their first characters lets matchAt skip that list where none can
 * start. The order of entries is the order in which reading tries them.
 */
#include "core/logic/TokenTable.h"

#include <algorithm>
#include <optional>

namespace dorva {
namespace {

// Up to eight characters: one or more other than the blank, then the blank; or the blank alone.
bool isWord(std::string_view text) {
    // find gives the first blank; it equals the last position only when the blank closes the text
    // and no earlier blank exists. " " alone passes, and "AB C " fails, since its first blank is
    // at 2, not 4.
    return !text.empty() && text.size() <= kMaxWordBytes && text.find(' ') == text.size() - 1;
}

// Kind, slot and index in one number, never 0; none for values a code may hold but no token of the
// table has.
std::optional<std::uint64_t> tokenKey(const Token& t) {
    if (t.kind < 0 || t.kind > 0x7f || t.slot < 0 || t.slot > 0xffff || t.index < 0) return std::nullopt;
    // The top bit keeps every key non-zero. Kind takes bits 56 to 62, slot bits 40 to 55 and index
    // the low bits: kind 2, slot 3, index 5 gives 2^63 | 2<<56 | 3<<40 | 5.
    return (std::uint64_t{1} << 63) | (static_cast<std::uint64_t>(t.kind) << 56) |
           (static_cast<std::uint64_t>(t.slot) << 40) | static_cast<std::uint64_t>(t.index);
}

} // namespace

TokenTable::TokenTable(const Variant& v) {
    auto add = [&](int kind, int slot, int index) {
        const Token token{kind, slot, index};
        entries_.push_back(Entry{token, tokenText(v, token)});
    };
    // Either one KNP-23 input group per digital slot or a single group, each holding two inputs.
    const int knpSlots = v.knpPerSlot ? kDigitalSlots : 1;
    for (int s = 0; s < knpSlots; ++s)
        for (int i = 0; i < 2; ++i) add(kTokenKnpInput, s, i);
    for (int s = 0; s < kDigitalSlots; ++s)
        for (int i = 0; i < 12; ++i) add(kTokenKntInput, s, i);
    for (int g = 0; g < v.remoteGroups; ++g)
        for (int i = 0; i < v.remoteLevelVariables; ++i) add(kTokenRemoteInput, g, i);
    for (int n = 0; n < static_cast<int>(v.predefinedInputs.size()); ++n) add(kTokenPredefined, 0, n);
    for (int op = kOperatorAnd; op <= kOperatorTimer; ++op) add(kTokenOperator, 0, op);
    for (int d = 0; d <= 9; ++d) add(kTokenDigit, 0, d);
    for (int s = kSeparatorBlank; s <= kSeparatorClose; ++s) add(kTokenSeparator, 0, s);

    for (std::size_t e = 0; e < entries_.size(); ++e) {
        tokens_.add(*tokenKey(entries_[e].token), static_cast<int>(e));
        const std::string_view text = entries_[e].text;
        if (isWord(text)) {
            words_.add(wordBytesAt(text, 0), static_cast<int>(e));
        } else if (!text.empty()) {
            irregular_.push_back(static_cast<int>(e));
            irregularFirst_[static_cast<unsigned char>(text.front())] = true;
        }
    }
}

const TokenTable& TokenTable::of(const Variant& variant) {
    // Both tables are built on the first call. Any variant whose id is not Dorva1 gets the
    // second-generation table.
    static const TokenTable dorva2(Variant::dorva2());
    static const TokenTable dorva1(Variant::dorva1());
    return variant.id == VariantId::Dorva1 ? dorva1 : dorva2;
}

const TokenTable::Entry* TokenTable::irregularAt(std::string_view text, std::size_t pos) const {
    for (int e : irregular_) {
        const Entry& entry = entries_[static_cast<std::size_t>(e)];
        if (text.compare(pos, entry.text.size(), entry.text) == 0) return &entry;
    }
    return nullptr;
}

const std::string* TokenTable::textOf(const Token& token) const {
    const auto key = tokenKey(token);
    const int e = key ? tokens_.find(*key) : -1;
    return e < 0 ? nullptr : &entries_[static_cast<std::size_t>(e)].text;
}

// A name holding a blank is refused. Otherwise the closing blank is added to form the word key,
// and a matching operator, digit or separator is refused because only operands count.
const TokenTable::Entry* TokenTable::operandNamed(std::string_view name) const {
    if (name.empty() || name.find(' ') != std::string_view::npos) return nullptr;
    const std::string word = std::string(name) + ' ';
    const Entry* entry = isWord(word) ? wordEntry(wordBytesAt(word, 0)) : nullptr;
    return entry != nullptr && isOperand(entry->token) ? entry : nullptr;
}

} // namespace dorva
