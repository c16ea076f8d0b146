/*
 * Adds keys to the probing table that find reads in KeyIndex.h.
 */
#include "core/logic/KeyIndex.h"

#include <stdexcept>

namespace dorva {

void KeyIndex::add(std::uint64_t key, int entry) {
    if (key == 0) throw std::logic_error("key 0 marks a free slot");
    std::size_t slot = slotOf(key);
    // The probe walks forward from the hashed slot and wraps at the end. A key already present
    // keeps its first entry. A full cycle with no free slot throws.
    for (std::size_t probes = 0; keys_[slot] != 0; slot = (slot + 1) % keys_.size()) {
        if (keys_[slot] == key) return;
        if (++probes == keys_.size()) throw std::logic_error("no free slot left");
    }
    keys_[slot] = key;
    entries_[slot] = entry;
}

} // namespace dorva
