#include "core/logic/TokenTable.h"

namespace dorva {

bool isOperand(const Token& token) { return token.kind >= kTokenKntInput && token.kind <= kTokenRemoteInput; }

TokenTable::TokenTable(const Variant& v) {
    auto add = [&](int kind, int slot, int index) {
        const Token token{kind, slot, index};
        entries_.push_back(Entry{token, tokenText(v, token)});
    };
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

    for (std::size_t e = 0; e < entries_.size(); ++e)
        byFirstByte_[static_cast<unsigned char>(entries_[e].text.front())].push_back(static_cast<int>(e));
}

const TokenTable& TokenTable::of(const Variant& variant) {
    static const TokenTable dorva2(Variant::dorva2());
    static const TokenTable dorva1(Variant::dorva1());
    return variant.id == VariantId::Dorva1 ? dorva1 : dorva2;
}

const TokenTable::Entry* TokenTable::matchAt(std::string_view text, std::size_t pos) const {
    if (pos >= text.size()) return nullptr;
    for (int e : byFirstByte_[static_cast<unsigned char>(text[pos])]) {
        const Entry& entry = entries_[static_cast<std::size_t>(e)];
        if (text.compare(pos, entry.text.size(), entry.text) == 0) return &entry;
    }
    return nullptr;
}

const TokenTable::Entry* TokenTable::operandNamed(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (int e : byFirstByte_[static_cast<unsigned char>(name.front())]) {
        const Entry& entry = entries_[static_cast<std::size_t>(e)];
        if (isOperand(entry.token) && entry.text.size() == name.size() + 1 && entry.text.compare(0, name.size(), name) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace dorva
