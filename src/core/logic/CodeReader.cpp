/*
 * Splits a code at each ';' and reads each part as N comma-separated integers, trying a quick
 * single-digit form before trimming and parsing field by field. One array, `current`, carries over
 * from part to part, so a field that fails to parse keeps the same field's value from the previous
 * group (zero in the first). Reading stops at the end group, at `maxGroups` or at the code's end.
 */
#include "core/logic/CodeReader.h"

#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {
namespace {

// A group of single digits with nothing else ("4,0,2"), as the program writes nearly every one.
template <std::size_t N>
bool readDigitsOnly(std::string_view part, NumberGroup<N>& group) {
    // Exactly 2N-1 characters: for N = 3 "4,0,2" passes, while "4,10,2" or " 4,0,2" go to the
    // general path.
    if (part.size() != 2 * N - 1) return false;
    for (std::size_t f = 0; f < N; ++f) {
        const char c = part[2 * f];
        if (c < '0' || c > '9' || (f + 1 < N && part[2 * f + 1] != ',')) return false;
    }
    // The group is written only after the whole part passed, so a failed quick read leaves
    // `current` untouched.
    for (std::size_t f = 0; f < N; ++f) group[f] = part[2 * f] - '0';
    return true;
}

} // namespace

template <std::size_t N>
std::vector<NumberGroup<N>> readNumberGroups(std::string_view code, std::size_t maxGroups, int endKind,
                                             const MessageSink& sink, bool* overflow) {
    std::vector<NumberGroup<N>> groups;
    groups.reserve(std::min(code.size() / (2 * N) + 1, maxGroups)); // a group takes 2N characters or more
    if (overflow) *overflow = false;
    NumberGroup<N> current{};
    std::size_t pos = 0;
    while (pos < code.size()) {
        std::size_t end = code.find(';', pos);
        if (end == std::string_view::npos) end = code.size();
        const std::string_view part = code.substr(pos, end - pos);
        pos = end + 1;
        const bool digitsOnly = readDigitsOnly<N>(part, current);
        // Empty or blank parts, such as the one after a final ';', are skipped and never count
        // toward `maxGroups`.
        if (!digitsOnly && trimBlanks(part).empty()) continue;
        if (groups.size() == maxGroups) {
            if (overflow) *overflow = true;
            break;
        }
        std::size_t fieldStart = 0;
        for (std::size_t f = 0; f < N && !digitsOnly; ++f) {
            // The last field takes the rest of the part, commas and all; a part with too few
            // commas leaves later fields empty, and each of them fails and is reported.
            std::size_t comma = f + 1 < N ? part.find(',', fieldStart) : std::string_view::npos;
            const std::string_view text =
                fieldStart <= part.size() ? part.substr(fieldStart, comma == std::string_view::npos ? part.npos : comma - fieldStart)
                                          : std::string_view();
            const auto value = parseInteger(trimBlanks(text));
            if (value && *value >= INT32_MIN && *value <= INT32_MAX)
                current[f] = static_cast<int>(*value);
            else if (sink)
                sink(Message{kMessageNotInteger, kTitleError, MessageIcon::Error});
            fieldStart = comma == std::string_view::npos ? part.size() + 1 : comma + 1;
        }
        groups.push_back(current);
        if (endKind >= 0 && current[0] == endKind) break;
    }
    return groups;
}

template std::vector<NumberGroup<2>> readNumberGroups<2>(std::string_view, std::size_t, int, const MessageSink&, bool*);
template std::vector<NumberGroup<3>> readNumberGroups<3>(std::string_view, std::size_t, int, const MessageSink&, bool*);

} // namespace dorva
