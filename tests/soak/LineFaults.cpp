/*
 * Simulates a faulty line carrying bytes in two directions. Each byte given to take() may be
 * dropped, bit-flipped, delayed, duplicated, followed by random noise bytes, or lost while the
 * line is cut, according to per-direction rates. Surviving bytes are queued with the time they
 * become due. due() hands out the bytes whose time has come, and nextDue() reports the earliest
 * pending time over both directions. Every decision for a byte comes from a generator seeded by
 * the seed, the direction and the byte's index in that direction, so the same seed and the same
 * traffic give the same faults. Each fault is counted and logged with the elapsed time.
 */
#include "LineFaults.h"

#include <algorithm>

namespace faultyline {

std::uint64_t Rng::next() {
    // Advances the state by a fixed odd step, then mixes it with xor-shifts and multiplications
    // into a 64-bit value.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits times 2^-53 give a double in [0, 1).
double Rng::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

// n must be non-zero. The result lies in 0..n-1.
std::uint64_t Rng::below(std::uint64_t n) { return next() % n; }

const char* faultName(Fault fault) {
    static const char* names[] = {"flip", "drop", "dup", "noise", "delay", "cut", "cut-for-good"};
    // The name at position i belongs to the Fault whose value is i.
    return names[static_cast<std::size_t>(fault)];
}

namespace {

// The generator of one byte: its seed, direction and place in that direction alone.
Rng byteRng(std::uint64_t seed, int d, long index) {
    // The direction goes into the top byte. d + 1 makes direction 0 change the seed too.
    Rng mixer(seed ^ (static_cast<std::uint64_t>(d + 1) << 56));
    // The index is multiplied into the seed, so one byte's draws never depend on how many draws
    // earlier bytes took.
    return Rng(mixer.next() ^ static_cast<std::uint64_t>(index) * 0xD1B54A32D192ED03ull);
}

std::string hex(std::uint8_t byte) {
    static const char digits[] = "0123456789abcdef";
    // A byte of 165 gives "0xa5".
    return std::string{'0', 'x', digits[byte >> 4], digits[byte & 15]};
}

} // namespace

LineFaults::LineFaults(const Settings& settings) : settings_(settings), start_(Clock::now()) {}

void LineFaults::note(int d, Fault fault, const std::string& detail, Clock::time_point now) {
    ++directions_[d].counts[static_cast<std::size_t>(fault)];
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_).count();
    // An event reads "ms direction index name detail", for example "120 0 37 flip 0x41->0x43".
    events_.push_back(std::to_string(ms) + " " + std::to_string(d) + " " + std::to_string(directions_[d].index) + " " +
                      faultName(fault) + " " + detail);
}

void LineFaults::push(int d, std::uint8_t byte, Clock::time_point due) {
    auto& queue = directions_[d].queue;
    // A serial line keeps the order: nothing overtakes a delayed byte.
    if (!queue.empty() && queue.back().due > due) due = queue.back().due;
    queue.push_back(Timed{byte, due});
}

void LineFaults::cutLine(int d, std::chrono::milliseconds length, Clock::time_point now) {
    // A length of zero or less cuts the line for good.
    if (length.count() <= 0) {
        cutForGood_ = true;
        note(d, Fault::CutForGood, "", now);
        return;
    }
    // max keeps a shorter new cut from ending a longer one early.
    cutUntil_ = std::max(cutUntil_, now + length);
    note(d, Fault::Cut, std::to_string(length.count()) + "ms", now);
}

void LineFaults::take(int d, std::uint8_t byte, Clock::time_point now) {
    Direction& dir = directions_[d];
    ++dir.index;
    ++total_;
    // Every draw is made whatever the outcome, in a fixed order.
    Rng rng = byteRng(settings_.seed, d, dir.index);
    // One draw per fault comes first. The noise bytes are drawn from the same generator
    // afterwards.
    std::array<double, kFaultCount> draw{};
    for (double& u : draw)
        u = rng.unit();
    const int bit = static_cast<int>(rng.below(8));
    // delayMax, cutMax and noiseLength must be positive. A delayMax of 50 ms gives delays of 1 to
    // 50 ms.
    const auto delay = std::chrono::milliseconds(1 + rng.below(static_cast<std::uint64_t>(settings_.delayMax.count())));
    const auto cutLength =
        std::chrono::milliseconds(1 + rng.below(static_cast<std::uint64_t>(settings_.cutMax.count())));
    const int noiseLength = 1 + static_cast<int>(rng.below(static_cast<std::uint64_t>(settings_.noiseLength)));
    const auto& rate = settings_.rates[d].perByte;
    // A fault happens when its draw is below its rate, so a rate of 0 never fires and a rate of 1
    // always does.
    auto hit = [&](Fault f) { return draw[static_cast<std::size_t>(f)] < rate[static_cast<std::size_t>(f)]; };

    // cutAt counts bytes of both directions together. The 100th byte overall starts the cut when
    // cutAt is 100.
    if (settings_.cutAt > 0 && total_ == settings_.cutAt) cutLine(d, settings_.cutAtLength, now);
    if (hit(Fault::CutForGood) && !cutForGood_) cutLine(d, std::chrono::milliseconds(0), now);
    if (hit(Fault::Cut) && !cut(now)) cutLine(d, cutLength, now);
    // A byte taken during a cut is lost. Its index was already counted, so later bytes keep their
    // own generators.
    if (cut(now)) return;
    if (hit(Fault::Drop)) {
        note(d, Fault::Drop, hex(byte), now);
        return;
    }
    // The flip comes before queueing, so a duplicate of the byte is flipped too.
    if (hit(Fault::Flip)) {
        const std::uint8_t flipped = static_cast<std::uint8_t>(byte ^ (1u << bit));
        note(d, Fault::Flip, hex(byte) + "->" + hex(flipped), now);
        byte = flipped;
    }
    Clock::time_point due = now;
    if (hit(Fault::Delay)) {
        due += delay;
        note(d, Fault::Delay, std::to_string(delay.count()) + "ms", now);
    }
    push(d, byte, due);
    if (hit(Fault::Duplicate)) {
        note(d, Fault::Duplicate, hex(byte), now);
        // The copy shares the original's due time and follows it.
        push(d, byte, due);
    }
    if (hit(Fault::Noise)) {
        std::string detail;
        for (int i = 0; i < noiseLength; ++i) {
            const auto noise = static_cast<std::uint8_t>(rng.below(256));
            detail += hex(noise);
            // The noise bytes follow the byte and share its due time.
            push(d, noise, due);
        }
        note(d, Fault::Noise, detail, now);
    }
}

std::vector<std::uint8_t> LineFaults::due(int d, Clock::time_point now) {
    std::vector<std::uint8_t> out;
    auto& queue = directions_[d].queue;
    // push keeps each queue in due order, so stopping at the first byte not yet due leaves no due
    // byte behind.
    while (!queue.empty() && queue.front().due <= now) {
        out.push_back(queue.front().byte);
        queue.pop_front();
    }
    return out;
}

bool LineFaults::nextDue(Clock::time_point& when) const {
    bool any = false;
    for (const auto& dir : directions_) {
        if (dir.queue.empty()) continue;
        // Takes the earliest front over both directions. When the result is false, `when` is left
        // untouched.
        if (!any || dir.queue.front().due < when) when = dir.queue.front().due;
        any = true;
    }
    return any;
}

} // namespace faultyline
