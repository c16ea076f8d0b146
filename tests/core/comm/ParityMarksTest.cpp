#include "core/comm/ParityMarks.h"

#include <gtest/gtest.h>

#include <vector>

namespace dorva {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Events = std::vector<LineEvent>;

constexpr LineDamage kNone = LineDamage::None;

// Decodes the reads one after the other with one decoder, as the receive thread does.
Events decode(bool marked, const std::vector<Bytes>& reads) {
    ParityMarks marks(marked);
    Events events;
    for (const Bytes& read : reads)
        for (const std::uint8_t raw : read) {
            const ParityMarks::Decoded decoded = marks.take(raw);
            for (std::size_t i = 0; i < decoded.count; ++i)
                events.push_back(decoded.events[i]);
        }
    return events;
}

// Byte streams shaped as the port delivers them, each also split across two reads at every place:
// a mark or a doubling cut in two must come out as whole.
TEST(ParityMarks, UndoesTheMarksOfAPortThatChecksParity) {
    struct Case {
        const char* what;
        Bytes stream;
        Events events;
    };
    const Case cases[] = {
        {"clean bytes pass", {'a', 0x00, 0x04, 0x7F, 0xFE}, {{'a'}, {0x00}, {0x04}, {0x7F}, {0xFE}}},
        {"a byte with a parity error", {'a', 0xFF, 0x00, 'q', 'b'}, {{'a'}, {'q', LineDamage::Marked}, {'b'}}},
        {"a marked 0xFF", {0xFF, 0x00, 0xFF, 'b'}, {{0xFF, LineDamage::Marked}, {'b'}}},
        {"a break", {'a', 0xFF, 0x00, 0x00, 'b'}, {{'a'}, {0x00, LineDamage::Break}, {'b'}}},
        {"a doubled 0xFF is a 0xFF, which the unit never sends",
         {'a', 0xFF, 0xFF, 'b'},
         {{'a'}, {0xFF, LineDamage::Invalid}, {'b'}}},
        {"doubled 0xFF twice", {0xFF, 0xFF, 0xFF, 0xFF}, {{0xFF, LineDamage::Invalid}, {0xFF, LineDamage::Invalid}}},
        {"a mark after a doubled 0xFF",
         {0xFF, 0xFF, 0xFF, 0x00, 0x16},
         {{0xFF, LineDamage::Invalid}, {0x16, LineDamage::Marked}}},
        {"an undoubled 0xFF keeps the byte after it",
         {'a', 0xFF, 'b', 'c'},
         {{'a'}, {0xFF, LineDamage::Invalid}, {'b'}, {'c'}}},
        {"marks back to back",
         {0xFF, 0x00, 'x', 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x04},
         {{'x', LineDamage::Marked}, {0x00, LineDamage::Break}, {0x04, LineDamage::Marked}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode(true, {c.stream}), c.events);
        for (std::size_t cut = 1; cut < c.stream.size(); ++cut) {
            SCOPED_TRACE(cut);
            const Bytes first(c.stream.begin(), c.stream.begin() + static_cast<long>(cut));
            const Bytes second(c.stream.begin() + static_cast<long>(cut), c.stream.end());
            EXPECT_EQ(decode(true, {first, second}), c.events);
        }
    }
}

TEST(ParityMarks, WithoutParityBytesComeAsSentAndOnly0xFFIsDamage) {
    const Events events = decode(false, {{'a', 0x00, 0xFF, 0x00, 'q'}, {0xFF}, {0xFF, 'b'}});
    const Events expected{{'a'},
                          {0x00},
                          {0xFF, LineDamage::Invalid},
                          {0x00},
                          {'q'},
                          {0xFF, LineDamage::Invalid},
                          {0xFF, LineDamage::Invalid},
                          {'b'}};
    EXPECT_EQ(events, expected);
}

// A new port starts clean: half a mark left by the last one does not swallow its first bytes.
TEST(ParityMarks, ResetForgetsAMarkLeftIncomplete) {
    ParityMarks marks(true);
    EXPECT_EQ(marks.take(0xFF).count, 0u);
    EXPECT_EQ(marks.take(0x00).count, 0u);
    marks.reset(true);
    const ParityMarks::Decoded decoded = marks.take('a');
    ASSERT_EQ(decoded.count, 1u);
    EXPECT_EQ(decoded.events[0], (LineEvent{'a', kNone}));
}

} // namespace
} // namespace dorva
