#pragma once
// The contrast sample imitates the unit's display: up to 50 % the text darkens on white, above it
// the background darkens under black text.

#include <string>

namespace dorva {

struct ContrastSample {
    std::string text; // "50%"
    int textGrey;       // red, green and blue alike, 0 .. 255
    int backgroundGrey;
    bool operator==(const ContrastSample&) const = default;
};

// `position` is taken within 0 .. 100.
ContrastSample contrastSample(int position);

} // namespace dorva
