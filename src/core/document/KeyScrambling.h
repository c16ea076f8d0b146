#pragma once
// Access keys are held, stored, sent and compared only in scrambled form: every printable
// character (32 .. 126) moves a fixed distance on within that range, wrapping round.

#include <string>
#include <string_view>

namespace dorva {

// The distance the unit expects; the one value used wherever keys are scrambled or compared.
inline constexpr int kScrambleShift = 13;

std::string scramble(std::string_view plain);
std::string unscramble(std::string_view scrambled);

} // namespace dorva
