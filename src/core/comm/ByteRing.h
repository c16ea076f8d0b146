#pragma once
// A 100-byte ring with one producer thread and one consumer thread. Each index is written by one
// side only, so no lock is needed; the ring holds at most 99 bytes (full when write + 1 == read).

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace dorva {

class ByteRing {
public:
    static constexpr std::uint32_t kSize = 100;

    // Producer side. False when the ring is full.
    bool push(std::uint8_t byte) {
        const std::uint32_t w = write_.load(std::memory_order_relaxed);
        if (next(w) == read_.load(std::memory_order_acquire)) return false;
        bytes_[w] = byte;
        write_.store(next(w), std::memory_order_release);
        return true;
    }

    // Consumer side. Nothing when the ring is empty.
    std::optional<std::uint8_t> pop() {
        const std::uint32_t r = read_.load(std::memory_order_relaxed);
        if (r == write_.load(std::memory_order_acquire)) return std::nullopt;
        const std::uint8_t byte = bytes_[r];
        read_.store(next(r), std::memory_order_release);
        return byte;
    }

    // Consumer side: the next byte without taking it.
    std::optional<std::uint8_t> peek() const {
        const std::uint32_t r = read_.load(std::memory_order_relaxed);
        if (r == write_.load(std::memory_order_acquire)) return std::nullopt;
        return bytes_[r];
    }

    std::uint32_t count() const {
        const std::uint32_t w = write_.load(std::memory_order_acquire);
        const std::uint32_t r = read_.load(std::memory_order_acquire);
        return (w + kSize - r) % kSize;
    }
    bool empty() const { return count() == 0; }
    bool full() const { return count() == kSize - 1; }

    // Only while neither side runs (the link's threads are not started yet).
    void reset() {
        write_.store(0);
        read_.store(0);
    }

private:
    static std::uint32_t next(std::uint32_t i) { return (i + 1) % kSize; }

    std::array<std::uint8_t, kSize> bytes_{};
    std::atomic<std::uint32_t> write_{0};
    std::atomic<std::uint32_t> read_{0};
};

} // namespace dorva
