#pragma once
// Entry numbers found by a non-zero 64-bit key: open addressing over a fixed number of slots, for
// look-ups that run for every token of every equation a check reads.

#include <cstdint>
#include <vector>

namespace dorva {

class KeyIndex {
public:
    // 2048 slots for a few hundred keys keep the probes short.
    KeyIndex() : keys_(std::size_t{1} << kSlotBits, 0), entries_(keys_.size(), -1) {}

    // The first entry given for a key is kept. Key 0 and more keys than slots are faults of the caller.
    void add(std::uint64_t key, int entry);
    // The entry of `key`, or -1.
    int find(std::uint64_t key) const {
        for (std::size_t slot = slotOf(key); keys_[slot] != 0; slot = (slot + 1) % keys_.size())
            if (keys_[slot] == key) return entries_[slot];
        return -1;
    }

private:
    static constexpr int kSlotBits = 11;
    static std::size_t slotOf(std::uint64_t key) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
    }

    std::vector<std::uint64_t> keys_; // 0 for a free slot
    std::vector<int> entries_;
};

} // namespace dorva
