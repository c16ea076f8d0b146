/*
 * Checks small per-field rules: the LED mode a double click switches to, when a measurement
 * maximum is typed by hand or derived from the analog options, and the range check on a typed
 * maximum.
 */
#include "core/editing/ItemRules.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

TEST(LedModeDoubleClick, SwapsLogicAndOscillatorAndLeavesTheOthersForOne) {
    // -1 none, 0 "Logico", 1 "Oscilador", 2 "Anunciador"; the first generation's 1 is "Anunciador".
    const std::pair<int, int> cases[]{{-1, 0}, {0, 1}, {1, 0}, {2, 1}};
    // Each case pairs a starting mode index with the index the double click must give.
    for (const auto& [from, to] : cases)
        EXPECT_EQ(toggledLedMode(from), to) << from;
}

// Only a remote input key such as "InC01" lets the maximum be typed. Picking a board input
// replaces the maximum from the nominal current, giving "120" for "100" and "0" for "1,5", while
// remote and empty picks keep "55".
TEST(MeasurementMaximum, IsTypedOnlyForRemoteAnalogInputsAndFollowsTheNominalCurrentForTheBoard) {
    ConfigDocument doc(Variant::dorva2());
    doc.analogOptions.nominalCurrent = "100";
    EXPECT_TRUE(maximumIsTyped("InC01"));
    EXPECT_FALSE(maximumIsTyped("IaI1"));
    EXPECT_FALSE(maximumIsTyped(""));
    EXPECT_EQ(maximumAfterPick(doc, "IaI1", "55"), "120");
    EXPECT_EQ(maximumAfterPick(doc, "InC01", "55"), "55");
    EXPECT_EQ(maximumAfterPick(doc, "", "55"), "55");
    doc.analogOptions.nominalCurrent = "1,5";
    EXPECT_EQ(maximumAfterPick(doc, "IaI2", "55"), "0");
}

// Accepted texts are returned unchanged. Refused texts are also returned unchanged, together with
// the same error message.
TEST(MeasurementMaximum, AcceptsWholeNumbersUpTo9999OrNothing) {
    for (const char* good : {"", "0", "9999", "120"}) {
        const FieldResult r = checkMeasurementMaximum(good);
        EXPECT_TRUE(r.accepted) << good;
        EXPECT_EQ(r.text, good);
    }
    for (const char* bad : {"10000", "-1", "12a", "1,5"}) {
        const FieldResult r = checkMeasurementMaximum(bad);
        EXPECT_FALSE(r.accepted) << bad;
        EXPECT_EQ(r.text, bad);
        ASSERT_TRUE(r.message);
        EXPECT_EQ(r.message->text, "Ingresar un valor entero entre 0 y 9999");
        EXPECT_EQ(r.message->icon, MessageIcon::Error);
    }
}

} // namespace
} // namespace dorva
