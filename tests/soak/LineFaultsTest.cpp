// The faulty line's decisions: the same seed gives the same faults, each fault does what it says at
// its rate, and the order of the bytes on the line is kept behind a delay.

#include "LineFaults.h"

#include <gtest/gtest.h>

namespace faultyline {
namespace {

std::vector<std::uint8_t> message() {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 2000; ++i)
        bytes.push_back(static_cast<std::uint8_t>('A' + i % 26));
    return bytes;
}

// The bytes that leave the line when `in` enters it in direction 0 at one instant, and everything
// held back has fallen due.
std::vector<std::uint8_t> carry(LineFaults& line, const std::vector<std::uint8_t>& in) {
    const auto now = Clock::now();
    for (const auto b : in)
        line.take(0, b, now);
    return line.due(0, now + std::chrono::hours(1));
}

Settings with(Fault fault, double rate, std::uint64_t seed = 7) {
    Settings s;
    s.seed = seed;
    s.rates[0].perByte[static_cast<std::size_t>(fault)] = rate;
    return s;
}

TEST(LineFaults, SameSeedSameFaultsAndAnotherSeedOthers) {
    Settings s;
    s.seed = 42;
    for (auto& rates : s.rates)
        rates.perByte = {0.01, 0.01, 0.01, 0.01, 0.0, 0.0, 0.0};
    LineFaults a(s), b(s);
    const auto outA = carry(a, message());
    EXPECT_EQ(outA, carry(b, message()));
    // The same faults at the same bytes; only the times they were met may differ.
    const auto withoutTimes = [](const LineFaults& line) {
        std::vector<std::string> events;
        for (const auto& e : line.events())
            events.push_back(e.substr(e.find(' ')));
        return events;
    };
    EXPECT_EQ(withoutTimes(a), withoutTimes(b));
    EXPECT_FALSE(a.events().empty());
    EXPECT_NE(outA, message()) << "faults at 1 % change 2000 bytes";
    s.seed = 43;
    LineFaults c(s);
    EXPECT_NE(carry(c, message()), outA);
}

TEST(LineFaults, EachFaultDoesWhatItSaysAtItsRate) {
    const auto in = message();
    {
        LineFaults clean(Settings{});
        EXPECT_EQ(carry(clean, in), in);
        EXPECT_TRUE(clean.events().empty());
    }
    {
        LineFaults line(with(Fault::Flip, 1.0));
        const auto out = carry(line, in);
        ASSERT_EQ(out.size(), in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            EXPECT_EQ(__builtin_popcount(in[i] ^ out[i]), 1) << i;
    }
    {
        LineFaults line(with(Fault::Drop, 0.1));
        const auto out = carry(line, in);
        const long dropped = line.direction(0).counts[static_cast<std::size_t>(Fault::Drop)];
        EXPECT_EQ(out.size(), in.size() - static_cast<std::size_t>(dropped));
        EXPECT_GT(dropped, 140);
        EXPECT_LT(dropped, 260);
    }
    {
        LineFaults line(with(Fault::Duplicate, 1.0));
        const auto out = carry(line, in);
        ASSERT_EQ(out.size(), 2 * in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            EXPECT_TRUE(out[2 * i] == in[i] && out[2 * i + 1] == in[i]) << i;
    }
    {
        Settings s = with(Fault::Noise, 1.0);
        s.noiseLength = 3;
        LineFaults line(s);
        const auto out = carry(line, {'x'});
        ASSERT_GE(out.size(), 2u);
        EXPECT_LE(out.size(), 4u);
        EXPECT_EQ(out.front(), 'x');
    }
    {
        // A cut for good takes this byte and everything after it, in both directions.
        Settings s;
        s.cutAt = 5;
        LineFaults line(s);
        const auto out = carry(line, in);
        EXPECT_EQ(out, std::vector<std::uint8_t>(in.begin(), in.begin() + 4));
        EXPECT_TRUE(line.cut(Clock::now() + std::chrono::hours(1)));
    }
}

TEST(LineFaults, CutForAWhileEndsAndDelayedBytesKeepTheirOrder) {
    Settings s;
    s.cutAt = 2;
    s.cutAtLength = std::chrono::milliseconds(100);
    LineFaults line(s);
    const auto t0 = Clock::now();
    line.take(0, 'a', t0);
    line.take(1, 'b', t0); // the second byte on the line, the other way: the cut starts
    line.take(0, 'c', t0 + std::chrono::milliseconds(50));
    line.take(0, 'd', t0 + std::chrono::milliseconds(150));
    EXPECT_EQ(line.due(0, t0 + std::chrono::seconds(1)), (std::vector<std::uint8_t>{'a', 'd'}));
    EXPECT_TRUE(line.due(1, t0 + std::chrono::seconds(1)).empty());

    Settings d = with(Fault::Delay, 0.5);
    d.delayMax = std::chrono::milliseconds(50);
    LineFaults delayed(d);
    const auto in = message();
    for (const auto b : in)
        delayed.take(0, b, t0);
    std::vector<std::uint8_t> out = delayed.due(0, t0);
    EXPECT_LT(out.size(), in.size()) << "something is held back";
    for (int ms = 0; ms <= 60; ++ms) {
        const auto part = delayed.due(0, t0 + std::chrono::milliseconds(ms));
        out.insert(out.end(), part.begin(), part.end());
    }
    EXPECT_EQ(out, in);
}

} // namespace
} // namespace faultyline
