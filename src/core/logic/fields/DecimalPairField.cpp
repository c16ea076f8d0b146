/*
 * Checks the lower or the upper field of a pair of decimals that bound each other when the user
 * leaves it. Both texts are read through readRounded into whole hundredths, and the pair's row of
 * kRules supplies the upper maximum, the digits for writing the upper value and the lower field's
 * message. Each check ends in one of three ways: the rounded value is taken, an emptied field is
 * filled from its partner, or the field is refused with a message.
 */
#include "core/logic/fields/DecimalPairField.h"

#include "core/logic/fields/DecimalText.h"

#include <array>
#include <optional>
#include <string>

namespace dorva {
namespace {

// One row per DecimalPair in the enum's order, since the rule is picked by casting the enum to an
// index.
struct PairRule {
    const char* lowerMessage; // the upper text follows
    // In whole hundredths: 99999 is 999.99 and 99 is 0.99.
    double upperMaxHundredths;
    int upperSignificant;
};

constexpr const char* kUpperMessageHead = "Ingrese un número mayor que ";

constexpr std::array<PairRule, 3> kRules{{
    {"Ingrese un número mayor o igual que 0.01 \ny menor que ", 99999, 5},
    {"Ingrese un número mayor que 0.00 \ny menor que ", 99, 4},
    {"Ingrese un número mayor o igual que 0.01 \ny menor que ", 99, 4},
}};
// Lower values are written to four significant digits: 123.456 reads as 12346 hundredths and shows
// as 123.50 with a point separator.
constexpr int kLowerSignificant = 4;

std::string upperMessageTail(DecimalPair pair) {
    return pair == DecimalPair::Current ? "\ny menor o igual que 999.99" : "\ny menor o igual que 0.99";
}

std::optional<double> readRounded(std::string_view text, char separator) {
    const auto value = parseDecimal(text, separator);
    return value ? roundToHundredths(*value) : std::nullopt;
}

// The refusal branch of an emptied field: it takes the text, without a message, and the focus moves on.
FieldResult filledIn(std::string text) {
    FieldResult result{std::move(text)};
    result.filledIn = true;
    return result;
}

} // namespace

FieldResult checkPairLower(DecimalPair pair, std::string_view lowerText, std::string_view upperText, char separator) {
    const PairRule& rule = kRules[static_cast<int>(pair)];
    const auto lower = readRounded(lowerText, separator);
    const auto upper = readRounded(upperText, separator);
    const std::string shown = lower ? formatHundredths(*lower, kLowerSignificant, separator) : std::string(lowerText);
    // All comparisons are in whole hundredths, so a lower text of 0.004 rounds to 0 and is
    // refused.
    if (lower && upper && *lower > 0 && *lower < *upper) return FieldResult{shown};
    // An empty text never parses, so this branch catches only the emptied field once the partner
    // reads: an upper of 5 gives 500 - 1 = 499 hundredths, shown as 4.99.
    if (lowerText.empty() && upper) return filledIn(formatTwoDecimals(*upper - 1, separator));
    // The message quotes the partner as typed, not rounded, and with an unreadable partner it ends
    // at "menor que ".
    return FieldResult{shown, false, fieldWarning(rule.lowerMessage + std::string(upperText))};
}

FieldResult checkPairUpper(DecimalPair pair, std::string_view lowerText, std::string_view upperText, char separator) {
    const PairRule& rule = kRules[static_cast<int>(pair)];
    const auto lower = readRounded(lowerText, separator);
    const auto upper = readRounded(upperText, separator);
    const std::string shown = upper ? formatHundredths(*upper, rule.upperSignificant, separator) : std::string(upperText);
    if (lower && upper && *lower < *upper && *upper <= rule.upperMaxHundredths) return FieldResult{shown};
    // The fill-in is the partner plus one hundredth, written with the pair's upper digit count.
    if (upperText.empty() && lower) return filledIn(formatHundredths(*lower + 1, rule.upperSignificant, separator));
    return FieldResult{shown, false, fieldWarning(kUpperMessageHead + std::string(lowerText) + upperMessageTail(pair))};
}

} // namespace dorva
