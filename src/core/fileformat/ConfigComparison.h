#pragma once
// Comparing two configuration texts group by group and key by key, as the reader looks values up,
// so that a unit returning its groups or keys in another layout compares equal when it holds the
// same values.

#include "core/common/Message.h"
#include "core/text/Lines.h"
#include "core/text/TextLines.h"
#include "core/variant/Variant.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dorva {

// How many differences a comparison keeps; the rest are only counted, so that two large texts
// that have little in common cannot fill the memory.
inline constexpr std::size_t kDifferenceLimit = 10000;

struct CompareOptions {
    // Every group of both texts; otherwise only the groups the unit receives.
    bool allGroups = false;
    std::size_t limit = kDifferenceLimit;
};

struct ValueDifference {
    std::string group;                // the header, as the format writes it
    std::string key;                  // empty when the group itself is missing on one side
    std::optional<std::string> first; // nothing: the key (or group) is absent from the first text
    std::optional<std::string> second;
    std::string firstDecoded; // the text of an equation, input or command code, else empty
    std::string secondDecoded;
    bool secret = false; // a key or password: its values are never shown

    bool wholeGroup() const { return key.empty(); }
    bool operator==(const ValueDifference&) const = default;
};

struct Comparison {
    std::vector<ValueDifference> differences; // the first ones, up to the options' limit
    std::size_t omitted = 0;                  // how many more there are
};

// The differences in the format's group order (groups no writer produces last, in the order the
// texts hold them), keys in the first text's order, then the keys only the second one has. A
// group's keys end at its empty line or at a line shaped as a header, whichever comes first.
Comparison compareConfigurations(const Variant& variant, const TextLines& first, const TextLines& second,
                                 const CompareOptions& options = {});

struct FileComparison : Comparison {
    std::optional<Message> refusal; // the Open command's message for a file it would not open
};

// "... y N diferencias más", said after the differences kept.
std::string omittedLine(std::size_t omitted);

// Both files, refused as Open refuses them: unreadable, or not of this program's version.
FileComparison compareConfigurationFiles(const Variant& variant, const std::string& firstPath,
                                         const std::string& secondPath, const CompareOptions& options = {});

inline constexpr const char* kDifferentKey = "clave distinta";

enum class ComparedSide { First, Second };

// One side of a difference as it is shown: the value with its decoded text in parentheses,
// "(vacío)", "(ausente)", "grupo presente" / "grupo ausente", or "clave distinta" for a key.
std::string shownValue(const ValueDifference& difference, ComparedSide side);

// "[Group] Key: first -> second"; "[Group] Key: clave distinta" for a key.
std::string differenceLine(const ValueDifference& difference);

inline constexpr const char* kHiddenKey = "(clave oculta)";

// Every value of a text, one line each, as the comparison reads and shows them: "[Group] Key:
// value (decoded code)", a key or password as "(clave oculta)", a group without keys as its header
// alone. Groups in the format's order (others after, as the text holds them), keys in line order,
// so two versions of a file list alike wherever they hold the same values.
void forEachValueLine(const Variant& variant, const TextLines& text, const std::function<void(const std::string&)>& line);

} // namespace dorva
