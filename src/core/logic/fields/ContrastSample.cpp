/*
 * Maps a contrast position, clamped to 0 to 100, to a percent label and the grey levels of text
 * and background.
 */
#include "core/logic/fields/ContrastSample.h"

#include <algorithm>

namespace dorva {

ContrastSample contrastSample(int position) {
    const int p = std::clamp(position, 0, 100);
    const std::string text = std::to_string(p) + "%";
    // For example, 20 gives text grey 150 on 255, 50 gives black on white, and 80 gives black text
    // on background 100.
    if (p <= 50) return ContrastSample{text, 250 - 5 * p, 255};
    return ContrastSample{text, 0, 500 - 5 * p};
}

} // namespace dorva
