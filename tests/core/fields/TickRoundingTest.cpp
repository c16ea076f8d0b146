/*
 * Checks how typed millisecond values become device ticks. checkTimeField rounds to the nearest
 * tick, clamps values beyond a field's tick limit to that limit with a notice, and refuses text
 * that is not a whole number or lies outside the field's own millisecond range. Each TickSpec
 * constant describes one field's timing, and manoeuvreMaxTicks builds one bounded by another
 * field's text. roundToTicks and ticksToMilliseconds, the two conversions behind the check, are
 * also tested directly.
 */
#include "core/logic/fields/TimeField.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

struct TimeCase {
    const char* name;
    const Variant* variant;
    TickSpec timing;
    const char* typed;
    const char* shown;
    bool accepted;
    const char* message; // "" for none
};

class TimeFieldTest : public ::testing::TestWithParam<TimeCase> {};

// A notice may come with an accepted value, so acceptance and message are checked separately; a
// message, when present, must be an error-icon warning.
TEST_P(TimeFieldTest, RoundsToTicksAndReports) {
    const TimeCase& c = GetParam();
    const FieldResult r = checkTimeField(*c.variant, c.timing, c.typed);
    EXPECT_EQ(r.text, c.shown);
    EXPECT_EQ(r.accepted, c.accepted);
    if (*c.message == '\0') {
        EXPECT_FALSE(r.message.has_value());
    } else {
        ASSERT_TRUE(r.message.has_value());
        EXPECT_EQ(r.message->text, c.message);
        EXPECT_EQ(r.message->title, "Advertencia");
        EXPECT_EQ(r.message->icon, MessageIcon::Error);
    }
}

const Variant* const d2 = &Variant::dorva2();
const Variant* const d1 = &Variant::dorva1();

// Values above a tick limit are clamped and accepted with a notice: 999 ms for the
// second-generation filter becomes 651, and for the first generation 653. Values outside the
// field's range, or not numbers, are refused with the typed text kept. A manoeuvre maximum bounded
// by 1500 refuses 1600, and an unreadable bound gives a range of 0 to 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, TimeFieldTest,
    ::testing::Values(
        TimeCase{"FilterOneGoesToZero", d2, kInputFilterTicks, "1", "0", true, ""},
        TimeCase{"FilterFiveStays", d2, kInputFilterTicks, "5", "5", true, ""},
        TimeCase{"FilterAboveDeviceLimit", d2, kInputFilterTicks, "999", "651", true,
                 "Solo se permiten valores entre 0 y 651 ms"},
        // 651 ms lies within 254 ticks plus less than one tick: below the limit, no notice.
        TimeCase{"FilterJustBelowLimit", d2, kInputFilterTicks, "651", "651", true, ""},
        TimeCase{"FilterFirstGenerationKeeps255Ticks", d1, kInputFilterTicks, "999", "653", true,
                 "Solo se permiten valores entre 0 y 653 ms"},
        TimeCase{"FilterFirstGeneration653NoNotice", d1, kInputFilterTicks, "653", "653", true, ""},
        TimeCase{"MonostableRoundsUp", d2, kMonostableTicks, "100", "102", true, ""},
        TimeCase{"MonostableAboveLimit", d2, kMonostableTicks, "5206", "2603", true,
                 "Solo se permiten valores entre 0 y 2603 ms"},
        TimeCase{"ButtonRepeatAtCapNoNotice", d2, kButtonRepeatTicks, "999", "984", true, ""},
        TimeCase{"CoilFilterRoundsUpToTick", d2, kCoilFilterTicks, "999", "1004", true, ""},
        TimeCase{"TimeLimitHalfTickGoesDown", d2, kTimeLimitTicks, "1001", "1000", true, ""},
        TimeCase{"TimeLimitAtCap", d2, kTimeLimitTicks, "2000", "2000", true, ""},
        TimeCase{"DiscrepancyAtCap", d2, kDiscrepancyTimeTicks, "99999", "99990", true, ""},
        TimeCase{"EmptyBecomesZero", d2, kTimeLimitTicks, "", "0", true, ""},
        TimeCase{"NotANumber", d2, kTimeLimitTicks, "12a", "12a", false, "Ingrese un número entero"},
        TimeCase{"NegativeIsClamped", d2, kTimeLimitTicks, "-5", "-5", false, "Ingrese un número entre 0 y 2000"},
        TimeCase{"AboveCapIsClamped", d2, kTimeLimitTicks, "2001", "2001", false, "Ingrese un número entre 0 y 2000"},
        TimeCase{"HugeNumberIsClamped", d2, kTimeLimitTicks, "99999999999999999", "99999999999999999", false,
                 "Ingrese un número entre 0 y 2000"},
        TimeCase{"TAmaxBoundByLimit", d2, manoeuvreMaxTicks("1500"), "1600", "1600", false,
                 "Ingrese un número entre 0 y 1500"},
        TimeCase{"TAmaxWithinLimit", d2, manoeuvreMaxTicks("1500"), "1200", "1200", true, ""},
        TimeCase{"TAmaxWithBrokenLimit", d2, manoeuvreMaxTicks("x"), "10", "10", false,
                 "Ingrese un número entre 0 y 0"}),
    [](const auto& info) { return info.param.name; });

TEST(TickRounding, ExactHalfTickRoundsDownAndAboveHalfRoundsUp) {
    // Rounding 3 ms to 2 ms ticks is an exact half, 1.5 ticks, which goes down to 1; converting
    // back, 2.5 ms rounds up to 3, so the two directions treat halves differently.
    const TickSpec timing{2000, 2, 9999}; // 2 ms ticks
    EXPECT_EQ(roundToTicks(Variant::dorva2(), 3, timing).ticks, 1); // 1.5 ticks
    EXPECT_EQ(ticksToMilliseconds(1, TickSpec{2562, 1, 999}), 3); // 2.562 ms
    EXPECT_EQ(ticksToMilliseconds(2, TickSpec{2500, 1, 999}), 5);  // exactly 5
    EXPECT_EQ(ticksToMilliseconds(1, TickSpec{2500, 1, 999}), 3);  // 2.5 rounds up
}

TEST(TickRounding, NegativeAndHugeValuesStayInRange) {
    // A negative value becomes zero ticks.
    EXPECT_EQ(roundToTicks(Variant::dorva2(), -100, kInputFilterTicks).ticks, 0);
    // A value near the top of long long still ends at the 254-tick filter limit, with a notice.
    const TickRounding huge = roundToTicks(Variant::dorva2(), 9'000'000'000'000'000'000LL, kInputFilterTicks);
    EXPECT_EQ(huge.ticks, 254);
    EXPECT_TRUE(huge.message.has_value());
}

} // namespace
} // namespace dorva
