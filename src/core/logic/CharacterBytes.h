#pragma once
// A few characters as one number, character n in byte n, so that reading a token or comparing a
// code triple is one load and one comparison instead of a loop over characters.

#include <bit>
#include <cstdint>
#include <cstring>

namespace dorva {

// `count` characters (at most eight) from `at`; the bytes past them are zero.
inline std::uint64_t characterBytes(const char* at, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        if (count == 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, at, 8);
            return bytes;
        }
        if (count >= 4) { // the first four and the last four, overlapping where they hold the same
            std::uint32_t first = 0, last = 0;
            std::memcpy(&first, at, 4);
            std::memcpy(&last, at + count - 4, 4);
            return first | static_cast<std::uint64_t>(last) << (8 * (count - 4));
        }
    }
    std::uint64_t bytes = 0;
    for (std::size_t n = 0; n < count; ++n) bytes |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[n])) << (8 * n);
    return bytes;
}

// The bytes of `text` as characterBytes gives them, for texts known when compiling.
template <std::size_t N>
constexpr std::uint64_t characterBytesOf(const char (&text)[N]) {
    static_assert(N <= 9, "eight characters at most");
    std::uint64_t bytes = 0;
    for (std::size_t n = 0; n + 1 < N; ++n) bytes |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[n])) << (8 * n);
    return bytes;
}

} // namespace dorva
