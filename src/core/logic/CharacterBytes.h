#pragma once
// A few characters as one number, character n in byte n, so that reading a token or comparing a
// code triple is one load and one comparison instead of a loop over characters.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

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

inline constexpr std::size_t kMaxWordBytes = sizeof(std::uint64_t);

// The word at `pos`, its characters up to and including the first blank, or 0 when no blank follows
// within eight characters. A word ends in its only blank, so no two give the same and none gives 0.
inline std::uint64_t wordBytesAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const std::uint64_t bytes = characterBytes(text.data() + pos, std::min(text.size() - pos, kMaxWordBytes));
    // Blanks become zero bytes (a zero past the text does not); the lowest byte the zero-byte test
    // flags is the first blank, as it flags wrongly only bytes above a true zero byte.
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const std::uint64_t blanksZero = bytes ^ (ones * ' ');
    const std::uint64_t zeros = (blanksZero - ones) & ~blanksZero & highs;
    if (zeros == 0) return 0;
    const int length = std::countr_zero(zeros) / 8 + 1;
    return length == static_cast<int>(kMaxWordBytes) ? bytes : bytes & ((std::uint64_t{1} << (8 * length)) - 1);
}

} // namespace dorva
