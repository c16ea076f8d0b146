#include "core/logic/CodeAgreement.h"

#include "core/logic/CharacterBytes.h"
#include "core/logic/CodeReader.h"
#include "core/logic/PickCodes.h"

#include <vector>

namespace dorva {
namespace {

bool isBlank(const Token& t) { return t.kind == kTokenSeparator && t.index == kSeparatorBlank; }

// The groups of `code` before its end group equal `expected`; a field that is not a whole number
// never agrees.
template <std::size_t N>
bool groupsAgree(std::string_view code, int endKind, const std::vector<NumberGroup<N>>& expected) {
    bool unreadable = false;
    const MessageSink flag = [&unreadable](const Message&) { unreadable = true; };
    std::vector<NumberGroup<N>> held = readNumberGroups<N>(code, kAllGroups, endKind, flag);
    if (!held.empty() && held.back()[0] == endKind) held.pop_back();
    return !unreadable && held == expected;
}

// Whether `code` holds at `pos` the decimal digits of a non-negative number and then `closing`;
// `pos` moves past them when it does.
bool written(std::string_view code, std::size_t& pos, int value, char closing) {
    char digits[12];
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (code.size() < pos + n + 1) return false;
    for (std::size_t d = 0; d < n; ++d)
        if (code[pos + d] != digits[n - 1 - d]) return false;
    if (code[pos + n] != closing) return false;
    pos += n + 1;
    return true;
}

// Whether the code is exactly as the program writes the tokens: their triples, then the end triple.
bool writtenAsTokens(std::string_view code, std::span<const Token> tokens) {
    std::size_t pos = 0;
    for (const Token& t : tokens) {
        if (t.kind == kTokenEnd) break;
        if (isBlank(t)) continue;
        // Nearly every token: one digit each for kind and slot, one or two for the index.
        if ((static_cast<unsigned>(t.kind) | static_cast<unsigned>(t.slot)) < 10 && static_cast<unsigned>(t.index) < 100) {
            const bool twoDigits = t.index >= 10;
            const std::size_t length = twoDigits ? 7 : 6;
            const std::uint64_t index = twoDigits ? characterBytesOf("00;") + static_cast<std::uint64_t>(t.index / 10) +
                                                        (static_cast<std::uint64_t>(t.index % 10) << 8)
                                                  : characterBytesOf("0;") + static_cast<std::uint64_t>(t.index);
            const std::uint64_t triple = characterBytesOf("0,0,") + static_cast<std::uint64_t>(t.kind) +
                                         (static_cast<std::uint64_t>(t.slot) << 16) + (index << 32);
            if (pos + length > code.size() || characterBytes(code.data() + pos, length) != triple) return false;
            pos += length;
            continue;
        }
        if (t.kind < 0 || t.slot < 0 || t.index < 0) return false;
        if (!written(code, pos, t.kind, ',') || !written(code, pos, t.slot, ',') || !written(code, pos, t.index, ';'))
            return false;
    }
    return code.substr(pos) == kEmptyEquationCode;
}

} // namespace

bool equationCodeAgrees(std::string_view code, std::span<const Token> tokens) {
    // The code as the program writes it is the common case: compare the characters first, without reading.
    if (writtenAsTokens(code, tokens)) return true;

    std::vector<NumberGroup<3>> expected;
    for (const Token& t : tokens) {
        if (t.kind == kTokenEnd) break;
        if (!isBlank(t)) expected.push_back({t.kind, t.slot, t.index});
    }
    return groupsAgree<3>(code, kTokenEnd, expected);
}

bool inputCodeAgrees(std::string_view code, const std::optional<std::pair<int, int>>& input) {
    std::vector<NumberGroup<2>> expected;
    if (input) expected.push_back({input->first, input->second});
    return groupsAgree<2>(code, kAnalogInputEnd, expected);
}

bool commandCodeAgrees(const Variant& variant, std::string_view code,
                       const std::optional<std::pair<int, int>>& command) {
    std::vector<NumberGroup<2>> expected;
    if (command) expected.push_back({command->first, command->second});
    return groupsAgree<2>(code, variant.commandEndKind, expected);
}

} // namespace dorva
