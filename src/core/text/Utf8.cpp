/*
 * Decodes and encodes UTF-8 one code point at a time, and on that counts characters and builds a
 * copy of a text that is fit to display. shownText drives readCodePoint across the text and
 * re-encodes each accepted code point with appendUtf8.
 */
#include "core/text/Utf8.h"

#include <algorithm>

namespace dorva {

// Requires pos < text.size(). The lead byte sets the length and the mask. For example, with C3 A9
// the length is 2 and 0x7F >> 2 keeps 0x03, then (0x03 << 6) | 0x29 gives U+00E9 and pos moves on
// 2.
std::optional<char32_t> readCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return std::nullopt;
    }
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto cont = static_cast<unsigned char>(text[pos + k]);
        if ((cont & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    pos += length;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string shownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto cp = readCodePoint(text, pos);
        // Each undecodable byte, each C0 control, DEL and each C1 control (0x7F..0x9F) becomes one
        // '?'. A byte that fails to decode costs one '?' because a failed read moves pos by a
        // single byte.
        const bool control = !cp || *cp < 0x20 || (*cp >= 0x7f && *cp < 0xa0);
        if (control)
            out += '?';
        else
            appendUtf8(out, *cp);
    }
    return out;
}

} // namespace dorva
