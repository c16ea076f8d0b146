/*
 * Converts between Windows-1252 bytes and UTF-8. Only bytes 0x80 to 0x9F go through the table;
 * every other byte is its own code point. The way back searches the table for the characters
 * outside those identity ranges.
 */
#include "core/text/Cp1252.h"

#include "core/text/Utf8.h"

#include <array>
#include <cstdint>

namespace dorva {
namespace {

// Code points of the bytes 0x80 .. 0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

int byteOf(char32_t cp) {
    // A code point outside both identity ranges is searched for entry by entry in the table; one
    // not found there becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    return '?';
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    // Sized exactly first, and runs of ASCII copied whole: files of many megabytes are read this way.
    std::size_t size = bytes.size();
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) size += codePointOf(static_cast<unsigned char>(c)) < 0x800 ? 1 : 2;
    std::string out;
    out.reserve(size);
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t ascii = i;
        while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
        out.append(bytes.substr(i, ascii - i));
        // After each ASCII run, one non-ASCII byte is converted and the scan resumes just past it.
        if (ascii < bytes.size()) appendUtf8(out, codePointOf(static_cast<unsigned char>(bytes[ascii++])));
        i = ascii;
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto cp = readCodePoint(text, i);
        out += cp ? static_cast<char>(byteOf(*cp)) : '?';
    }
    return out;
}

} // namespace dorva
