/*
 * Books element places for equations in one fixed array, always scanned from its lowest place.
 */
#include "core/logic/ElementPool.h"

#include <algorithm>

namespace dorva {

bool ElementPool::take(int equation, int count) {
    // Freeing first lets a rebooked equation get its own lowest places back.
    if (equation != kFree) std::replace(places_.begin(), places_.end(), equation, kFree);
    for (int& place : places_) {
        if (count <= 0) break;
        if (place == kFree) {
            place = equation;
            --count;
        }
    }
    return count <= 0;
}

int ElementPool::placesOf(int equation) const {
    return static_cast<int>(std::count(places_.begin(), places_.end(), equation));
}

} // namespace dorva
