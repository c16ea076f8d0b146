/*
 * Text routines shared by the readers of the configuration format. They split and join lines,
 * compare and fold case for the Windows-1252 letters held as UTF-8, split link value lists, and
 * trim and parse integers. The line splitters walk the text twice through forEachLine, once to
 * count and once to fill. Case handling applies lowerOf to decoded code points and compares
 * undecodable bytes exactly.
 */
#include "core/text/Lines.h"

#include "core/text/LineWalk.h"
#include "core/text/Utf8.h"

#include <charconv>

namespace dorva {

namespace {
template <typename Container>
Container split(std::string_view text) {
    // Counted first, so a text of millions of short lines is not moved again and again as it grows.
    std::size_t count = 0;
    // The first walk only counts. For splitLineViews the views point into text, so text must
    // outlive them.
    forEachLine(text, [&count](std::string_view) { ++count; });
    Container lines;
    lines.reserve(count);
    forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}
} // namespace

Lines splitLines(std::string_view text) { return split<Lines>(text); }

std::vector<std::string_view> splitLineViews(std::string_view text) { return split<std::vector<std::string_view>>(text); }

std::string joinLinesCrLf(const Lines& lines) {
    std::size_t size = 0;
    // Two bytes per line for CR LF. For example, {"a","b"} becomes "a\r\nb\r\n", and an empty list
    // an empty string.
    for (const auto& line : lines) size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

namespace {
// The small letter of every capital the files' code page holds: ASCII, the Latin-1 capitals but
// the multiplication sign, and the four of the 0x80 row. Each pair has the same UTF-8 length.
char32_t lowerOf(char32_t c) {
    // For example, U+00C9 becomes U+00E9 and 'A' becomes 'a'.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
    case 0x152: return 0x153; // OE
    case 0x160: return 0x161; // S caron
    case 0x178: return 0xFF;  // Y diaeresis
    case 0x17D: return 0x17E; // Z caron
    default: return c;
    }
}
} // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing byte sizes first is sound because every case pair has the same UTF-8 length.
    if (a.size() != b.size()) return false;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::size_t startA = i, startB = j;
        const auto ca = readCodePoint(a, i);
        const auto cb = readCodePoint(b, j);
        // Where either side fails to decode, the raw bytes each read consumed are compared
        // instead.
        if (ca && cb ? lowerOf(*ca) != lowerOf(*cb) : a.substr(startA, i - startA) != b.substr(startB, j - startB))
            return false;
    }
    // The two positions can drift apart when the sides decode to different lengths, so both must
    // reach their end together.
    return i == a.size() && j == b.size();
}

std::string foldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        // Undecodable bytes are copied unchanged, so they still match exactly after folding.
        if (const auto c = readCodePoint(text, i)) appendUtf8(folded, lowerOf(*c));
        else folded += text.substr(start, i - start);
    }
    return folded;
}

std::optional<std::size_t> findLine(const Lines& lines, std::string_view header, std::size_t from) {
    // Whole lines are compared, without trimming blanks.
    for (std::size_t i = from; i < lines.size(); ++i)
        if (equalsIgnoreCase(lines[i], header)) return i;
    return std::nullopt;
}

std::string valueOfKey(const Lines& lines, std::string_view key) {
    return std::string(findValueOfKey(lines, key).value_or(std::string_view()));
}

bool hasKey(const Lines& lines, std::string_view key) { return findValueOfKey(lines, key).has_value(); }

std::vector<std::string> splitCommaList(std::string_view text) {
    // A NUL byte is not a blank, so it stays inside a field.
    auto isBlank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    std::vector<std::string> fields;
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && isBlank(text[p])) ++p;
    while (p < n) {
        std::string field;
        // A quoted field ends at its closing quote, and one left open runs to the end of the text.
        // Text right after the closing quote starts a new field: "a"b gives a and b.
        if (text[p] == '"') {
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += text[p++];
            }
        } else {
            // An unquoted field ends at a blank or a comma. A comma met at once gives an empty
            // field, so a,,b gives a, an empty field, and b.
            const std::size_t begin = p;
            while (p < n && !isBlank(text[p]) && text[p] != ',') ++p;
            field.assign(text.substr(begin, p - begin));
        }
        fields.push_back(std::move(field));
        while (p < n && isBlank(text[p])) ++p;
        if (p < n && text[p] == ',') {
            // A comma that ends the text adds its empty field here because the loop stops after
            // it: a, gives a and an empty field.
            if (p + 1 == n) fields.emplace_back();
            do {
                ++p;
            } while (p < n && isBlank(text[p]));
        }
    }
    return fields;
}

bool blankControlCharacters(std::string& text) {
    bool found = false;
    for (char& c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Only bytes below 32 and 0x7F are blanked; bytes at or above 0x80 are left alone, so
        // UTF-8 sequences stay whole.
        if (code < 32 || code == 0x7F) {
            c = ' ';
            found = true;
        }
    }
    return found;
}

std::string replaceFirst(std::string_view text, char from, char to) {
    std::string out(text);
    const auto pos = out.find(from);
    // Only the first occurrence changes; with none, the copy is returned unchanged.
    if (pos != std::string::npos) out[pos] = to;
    return out;
}

std::string_view trimBlanks(std::string_view text) {
    // Every byte up to the space counts as blank, NUL included; an all-blank text gives an empty
    // view.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<long long> parseInteger(std::string_view text) {
    // One sign at most: after a plus only digits may follow (the conversion takes a minus itself).
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text and out-of-range values are rejected: "5x", " 5" and a number beyond long long
    // all give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace dorva
