/*
 * Checks ByteRing as a bounded byte queue: push returns false once 99 bytes are held, pop returns
 * an empty value when nothing is held, and bytes leave in the order they came in, both across the
 * wrap of its indices and between one pushing and one popping thread.
 */
#include "core/comm/ByteRing.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace dorva {
namespace {

TEST(ByteRing, HoldsNinetyNineBytesAndKeepsTheirOrderAcrossTheWrap) {
    ByteRing ring;
    // Move the indices near the end first, so the fill below wraps round.
    for (int i = 0; i < 90; ++i) {
        ASSERT_TRUE(ring.push(1));
        ASSERT_TRUE(ring.pop());
    }
    for (int i = 0; i < 99; ++i) ASSERT_TRUE(ring.push(static_cast<std::uint8_t>(i))) << i;
    EXPECT_TRUE(ring.full());
    EXPECT_EQ(ring.count(), 99u);
    EXPECT_FALSE(ring.push(200));
    for (int i = 0; i < 99; ++i) EXPECT_EQ(ring.pop(), static_cast<std::uint8_t>(i));
    EXPECT_TRUE(ring.empty());
    EXPECT_FALSE(ring.pop());
}

TEST(ByteRing, OneProducerAndOneConsumerOnTwoThreadsLoseNothing) {
    ByteRing ring;
    constexpr int kBytes = 200000;
    std::thread producer([&] {
        for (int i = 0; i < kBytes;) {
            // i advances only when a push succeeds, so each value is pushed once and a refused
            // push is retried after a yield.
            if (ring.push(static_cast<std::uint8_t>(i % 251))) ++i;
            else std::this_thread::yield();
        }
    });
    std::vector<std::uint8_t> got;
    got.reserve(kBytes);
    while (got.size() < kBytes) {
        if (const auto byte = ring.pop()) got.push_back(*byte);
        else std::this_thread::yield();
    }
    producer.join();
    // Any byte lost, repeated or reordered breaks the i % 251 sequence at that position.
    for (int i = 0; i < kBytes; ++i) ASSERT_EQ(got[i], i % 251) << i;
}

} // namespace
} // namespace dorva
