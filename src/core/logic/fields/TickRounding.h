#pragma once
// Times are held as whole numbers of the unit's clock ticks. Each time field has a tick length, a
// width in bytes that bounds the tick count the unit can hold, and a cap in milliseconds.

#include "core/common/Message.h"
#include "core/variant/Variant.h"

#include <optional>
#include <string_view>

namespace dorva {

struct TickSpec {
    long long tickMicros;
    int widthBytes;
    long long capMs;
    bool operator==(const TickSpec&) const = default;
};

inline constexpr long long kTickT1 = 2562; // µs
inline constexpr long long kTickT2 = 2500; // µs

inline constexpr TickSpec kMonostableTicks{4 * kTickT1, 1, 9999};
inline constexpr TickSpec kInputFilterTicks{kTickT1, 1, 999};
inline constexpr TickSpec kCoilFilterTicks{8 * kTickT1, 1, 9999};
inline constexpr TickSpec kButtonRepeatTicks{8 * kTickT1, 2, 999};
inline constexpr TickSpec kDiscrepancyTimeTicks{4 * kTickT1, 2, 99999};
inline constexpr TickSpec kTimeLimitTicks{kTickT2, 2, 2000};
// TAmax and TCmax are capped by the current value of their manoeuvre's time limit field; a limit
// that is not a whole number counts as 0.
TickSpec manoeuvreMaxTicks(std::string_view timeLimitText);

struct TickRounding {
    long long ticks = 0;
    std::optional<Message> message; // only informs: the value was above what the field keeps
    bool operator==(const TickRounding&) const = default;
};

// The tick count of `milliseconds` (negative counts as 0): rounded to the nearest tick, an exact
// half down, never above the smaller of the cap and what the field's width holds on the unit.
TickRounding roundToTicks(const Variant& variant, long long milliseconds, const TickSpec& timing);

// n ticks in milliseconds, halves rounded up.
long long ticksToMilliseconds(long long ticks, const TickSpec& timing);

} // namespace dorva
