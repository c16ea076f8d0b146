/*
 * Checks the paired decimal fields, where one value bounds the other: checkPairLower validates the
 * lower field against the upper text, and checkPairUpper the upper against the lower. Each table
 * case runs twice, once with a comma and once with a point as decimal separator, by rewriting
 * commas in the inputs, the expected text and the message. A result carries the shown text with
 * two decimals, whether it was accepted, whether an empty field was filled in from its partner,
 * and an optional warning.
 */
#include "core/logic/fields/DecimalPairField.h"

#include <gtest/gtest.h>

#include <string>

namespace dorva {
namespace {

enum class Side { Lower, Upper };
enum class Outcome { Accepted, Refused, FilledIn };

struct PairCase {
    const char* name;
    DecimalPair pair;
    Side side;
    const char* lower; // written with a comma; the test runs with both separators
    const char* upper;
    // shown is the text the field should display afterwards, also written with a comma.
    const char* shown;
    Outcome outcome;
    const char* message; // "" for none
};

// Replaces every comma by the separator, so with ',' the text comes back unchanged.
std::string withSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == ',') c = separator;
    return text;
}

class DecimalPairTest : public ::testing::TestWithParam<std::tuple<PairCase, char>> {};

TEST_P(DecimalPairTest, RoundsChecksAndFillsIn) {
    const auto& [c, sep] = GetParam();
    const std::string lower = withSeparator(c.lower, sep);
    const std::string upper = withSeparator(c.upper, sep);
    // Both sides receive both texts, since each bound depends on the partner's value.
    const FieldResult r = c.side == Side::Lower ? checkPairLower(c.pair, lower, upper, sep)
                                                : checkPairUpper(c.pair, lower, upper, sep);
    EXPECT_EQ(r.text, withSeparator(c.shown, sep));
    // A filled-in value also counts as accepted.
    EXPECT_EQ(r.accepted, c.outcome != Outcome::Refused);
    EXPECT_EQ(r.filledIn, c.outcome == Outcome::FilledIn);
    if (*c.message == '\0') {
        EXPECT_FALSE(r.message.has_value());
    } else {
        ASSERT_TRUE(r.message.has_value());
        // The fixed parts of the messages hold no comma, so only the quoted field text changes.
        const std::string expected = withSeparator(c.message, sep);
        EXPECT_EQ(r.message->text, expected);
        EXPECT_EQ(r.message->title, "Advertencia");
    }
}

// 123,45 becomes 123,50 because the value keeps four significant digits before being shown with
// two decimals. An empty lower field takes the upper minus 0,01, so 10,00 gives 9,99. An upper
// equal to the lower, 0,4 against 0,40, is refused because it must be strictly greater. 0,005
// rounds to 0,00 and falls below the 0.01 floor. The discrepancy upper stops at 0.99, so 1 is
// refused while 0,995 rounds to 0,99. A broken partner "?" blocks the fill-in, and 1e300 is shown
// in exponent form.
const PairCase kCases[] = {
    {"InAboveIcc", DecimalPair::Current, Side::Lower, "12", "10,00", "12,00", Outcome::Refused,
     "Ingrese un número mayor o igual que 0.01 \ny menor que 10,00"},
    {"InEmptyTakesIccMinusHundredth", DecimalPair::Current, Side::Lower, "", "10,00", "9,99", Outcome::FilledIn, ""},
    // The fill-in keeps both decimals, whatever the significant digits of a typed value.
    {"InEmptyBelowFiveHundred", DecimalPair::Current, Side::Lower, "", "500,00", "499,99", Outcome::FilledIn, ""},
    {"InEmptyBelowTheMaximum", DecimalPair::Current, Side::Lower, "", "999,99", "999,98", Outcome::FilledIn, ""},
    {"InRoundsToZeroAndIsRefused", DecimalPair::Current, Side::Lower, "0,005", "10,00", "0,00", Outcome::Refused,
     "Ingrese un número mayor o igual que 0.01 \ny menor que 10,00"},
    {"InExactHalfRoundsDown", DecimalPair::Current, Side::Lower, "0,125", "10,00", "0,12", Outcome::Accepted, ""},
    {"InNotANumber", DecimalPair::Current, Side::Lower, "1x", "10,00", "1x", Outcome::Refused,
     "Ingrese un número mayor o igual que 0.01 \ny menor que 10,00"},
    {"InFourSignificantDigits", DecimalPair::Current, Side::Lower, "123,45", "999,99", "123,50", Outcome::Accepted, ""},
    {"IccFiveSignificantDigits", DecimalPair::Current, Side::Upper, "0,40", "999,99", "999,99", Outcome::Accepted, ""},
    {"IccAboveMaximum", DecimalPair::Current, Side::Upper, "0,40", "1000", "1000,00", Outcome::Refused,
     "Ingrese un número mayor que 0,40\ny menor o igual que 999.99"},
    {"IccEmptyTakesInPlusHundredth", DecimalPair::Current, Side::Upper, "0,40", "", "0,41", Outcome::FilledIn, ""},
    {"IccNotAboveIn", DecimalPair::Current, Side::Upper, "0,40", "0,4", "0,40", Outcome::Refused,
     "Ingrese un número mayor que 0,40\ny menor o igual que 999.99"},
    {"DiscSupOneIsRefused", DecimalPair::Discrepancy, Side::Upper, "0,40", "1", "1,00", Outcome::Refused,
     "Ingrese un número mayor que 0,40\ny menor o igual que 0.99"},
    {"DiscSupPointNineNineAccepted", DecimalPair::Discrepancy, Side::Upper, "0,40", "0,99", "0,99", Outcome::Accepted, ""},
    {"DiscSupRoundsBelowOne", DecimalPair::Discrepancy, Side::Upper, "0,40", "0,995", "0,99", Outcome::Accepted, ""},
    {"DiscInfZeroRefused", DecimalPair::Discrepancy, Side::Lower, "0", "0,60", "0,00", Outcome::Refused,
     "Ingrese un número mayor que 0.00 \ny menor que 0,60"},
    {"IfIxInfAccepted", DecimalPair::IfIx, Side::Lower, "0,3", "0,60", "0,30", Outcome::Accepted, ""},
    {"IfIxInfEmptyWithBrokenPartner", DecimalPair::IfIx, Side::Lower, "", "?", "", Outcome::Refused,
     "Ingrese un número mayor o igual que 0.01 \ny menor que ?"},
    {"HugeValueStaysFinite", DecimalPair::IfIx, Side::Upper, "0,40", "1e300", "1,000E+300", Outcome::Refused,
     "Ingrese un número mayor que 0,40\ny menor o igual que 0.99"},
};

// Combine runs every case with each separator; the test name gets a Comma or Point suffix.
INSTANTIATE_TEST_SUITE_P(Fields, DecimalPairTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(',', '.')),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == ',' ? "Comma" : "Point");
                         });

TEST(DecimalPair, PointTypedWithCommaSeparatorIsRead) {
    // With a comma separator, a typed point is still read as the decimal mark, giving 0,50.
    EXPECT_EQ(checkPairLower(DecimalPair::Current, "0.5", "10,00", ','), (FieldResult{"0,50"}));
}

TEST(DecimalPair, ASignIsReadOnce) {
    // One leading plus is read and dropped.
    EXPECT_EQ(checkPairLower(DecimalPair::Current, "+0,5", "10,00", ','), (FieldResult{"0,50"}));
    // Two signs in any order are refused, and the typed text is kept unchanged.
    for (const char* typed : {"+-0,5", "-+0,5", "++0,5"}) {
        const FieldResult r = checkPairLower(DecimalPair::Current, typed, "10,00", ',');
        EXPECT_EQ(r.text, typed);
        EXPECT_FALSE(r.accepted) << typed;
        EXPECT_TRUE(r.message.has_value()) << typed;
    }
}

} // namespace
} // namespace dorva
