#include "core/document/KeyScrambling.h"

namespace dorva {
namespace {

constexpr int kFirst = 32;
constexpr int kRange = 126 - 32 + 1;

// Characters outside the printable range are not keys; they pass through unchanged so that no
// byte is lost and the length is kept.
std::string shift(std::string_view text, int distance) {
    std::string out(text);
    for (char& c : out) {
        const int code = static_cast<unsigned char>(c);
        if (code < kFirst || code > 126) continue;
        c = static_cast<char>(kFirst + ((code - kFirst + distance) % kRange + kRange) % kRange);
    }
    return out;
}

} // namespace

std::string scramble(std::string_view plain) { return shift(plain, kScrambleShift); }
std::string unscramble(std::string_view scrambled) { return shift(scrambled, -kScrambleShift); }

} // namespace dorva
