#pragma once
// The unit's 847 element places, each free or held by the equation number that uses it.

#include "core/variant/Variant.h"

#include <array>

namespace dorva {

class ElementPool {
public:
    static constexpr int kFree = -1;

    ElementPool() { clear(); }

    // Gives `equation` exactly `count` places: its own are freed first, then free places are taken
    // from the lowest up. False when the pool ran out; the places taken so far stay taken.
    bool take(int equation, int count);
    void clear() { places_.fill(kFree); }

    int placesOf(int equation) const;
    int freePlaces() const { return placesOf(kFree); }
    const std::array<int, kElementPlaces>& places() const { return places_; }

private:
    std::array<int, kElementPlaces> places_;
};

} // namespace dorva
