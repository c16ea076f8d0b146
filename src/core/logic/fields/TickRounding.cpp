/*
 * Turns a field's time in milliseconds into a tick count and back. roundToTicks bounds the time by
 * limitMicros and rounds it to the nearest tick; that limit is the smaller of the field's cap and
 * the largest count its byte width holds on the variant. ticksToMilliseconds gives the time the
 * field shows for a count.
 */
#include "core/logic/fields/TickRounding.h"

#include "core/logic/fields/FieldResult.h"
#include "core/text/Lines.h"

#include <algorithm>
#include <limits>
#include <string>

namespace dorva {
namespace {

// The largest time in µs the field may hold: the cap, or the unit's limit for the field's width,
// which the first generation takes one microsecond higher.
long long limitMicros(const Variant& variant, const TickSpec& timing) {
    long long deviceTicks = 1;
    for (int i = 0; i < timing.widthBytes; ++i) deviceTicks *= 256;
    // This is (256^w - 1) ticks in µs, less the variant's tickLimitExtraTicks: for the one-byte
    // input filter it is 255 x 2562 = 653310 µs when that extra is 0.
    const long long device = deviceTicks * timing.tickMicros - timing.tickMicros - variant.tickLimitExtraTicks;
    return std::min(timing.capMs * 1000, device);
}

} // namespace

TickSpec manoeuvreMaxTicks(std::string_view timeLimitText) {
    // An unreadable limit counts as 0 and a negative one is raised to 0, so the cap never goes
    // below zero.
    return TickSpec{kTickT2, 2, std::max(0LL, parseInteger(timeLimitText).value_or(0))};
}

TickRounding roundToTicks(const Variant& variant, long long milliseconds, const TickSpec& timing) {
    const long long t = timing.tickMicros;
    const long long limit = limitMicros(variant, timing);
    constexpr long long kLargest = std::numeric_limits<long long>::max() / 1000;
    // Milliseconds are held down before the multiplication so that it cannot overflow.
    const long long micros = milliseconds <= 0 ? 0 : std::min(milliseconds, kLargest) * 1000;
    if (micros > limit) {
        // Above the limit, the largest whole count within it is kept: 999 ms in that input filter
        // gives 255 ticks, reported as 653 ms.
        const long long ticks = limit / t;
        return TickRounding{ticks, fieldWarning("Solo se permiten valores entre 0 y " +
                                                std::to_string(ticksToMilliseconds(ticks, timing)) + " ms")};
    }
    long long ticks = micros / t;
    // Rounds up only past half a tick, and only if the next tick still fits: with 2500 µs ticks, 7
    // ms is 2 ticks and 2000 µs, so it becomes 3 ticks, shown as 8 ms.
    if (micros % t > t / 2 && ticks * t + t <= limit) ++ticks;
    return TickRounding{ticks, std::nullopt};
}

long long ticksToMilliseconds(long long ticks, const TickSpec& timing) { return (ticks * timing.tickMicros + 500) / 1000; }

} // namespace dorva
