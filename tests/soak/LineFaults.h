#pragma once
// The faults of a serial line, decided byte by byte from a seeded generator: a bit flipped, a byte
// dropped or doubled, a burst of noise after it, a delay, and the line cut for a while or for good.
// Each direction draws from its own generator, always the same number of draws per byte, so for a
// given seed the same bytes meet the same faults whatever the other direction does; only how long
// a cut or a delay lasts depends on the clock.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace faultyline {

// splitmix64: small, and the same numbers on every platform for a given seed.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double unit();                        // [0, 1)
    std::uint64_t below(std::uint64_t n); // [0, n), n > 0

private:
    std::uint64_t state_;
};

enum class Fault { Flip, Drop, Duplicate, Noise, Delay, Cut, CutForGood, Count };
inline constexpr std::size_t kFaultCount = static_cast<std::size_t>(Fault::Count);
const char* faultName(Fault fault);

struct Rates {
    std::array<double, kFaultCount> perByte{}; // chance per byte of each fault
};

struct Settings {
    std::uint64_t seed = 1;
    std::array<Rates, 2> rates{};            // by direction
    int noiseLength = 8;                     // a burst holds 1 to this many random bytes
    std::chrono::milliseconds delayMax{200}; // a delay lasts 1 ms to this
    std::chrono::milliseconds cutMax{3000};  // a cut lasts 1 ms to this
    long cutAt = 0;                          // the line is cut when this byte (both directions counted) comes; 0: never
    std::chrono::milliseconds cutAtLength{0}; // how long that cut lasts; 0: for good
};

using Clock = std::chrono::steady_clock;

struct Timed {
    std::uint8_t byte;
    Clock::time_point due; // not before
};

// One direction's bytes on their way, in order: a delayed byte holds back the ones behind it.
struct Direction {
    std::deque<Timed> queue;
    long index = 0; // bytes taken in this direction
    std::array<long, kFaultCount> counts{};
};

class LineFaults {
public:
    explicit LineFaults(const Settings& settings);

    // A byte entered the line in direction `d` (0 or 1): what will leave the other end, in order.
    void take(int d, std::uint8_t byte, Clock::time_point now);
    // Bytes of direction `d` due by `now`, taken out of the line.
    std::vector<std::uint8_t> due(int d, Clock::time_point now);
    // The next moment a queued byte falls due, if any.
    bool nextDue(Clock::time_point& when) const;

    bool cut(Clock::time_point now) const { return cutForGood_ || now < cutUntil_; }
    const Direction& direction(int d) const { return directions_[d]; }
    // One line per fault met: "<ms> <direction> <byte index> <fault> <detail>".
    const std::vector<std::string>& events() const { return events_; }

private:
    void note(int d, Fault fault, const std::string& detail, Clock::time_point now);
    void push(int d, std::uint8_t byte, Clock::time_point due);
    void cutLine(int d, std::chrono::milliseconds length, Clock::time_point now);

    Settings settings_;
    std::array<Direction, 2> directions_;
    long total_ = 0; // bytes taken in both directions
    bool cutForGood_ = false;
    Clock::time_point cutUntil_{};
    Clock::time_point start_;
    std::vector<std::string> events_;
};

} // namespace faultyline
