#include "RtfReader.h"

#include "core/text/Cp1252.h"
#include "core/text/Utf8.h"

#include <cctype>
#include <cstdlib>

namespace dorva::test {
namespace {

// Control words the writer is expected to produce; any other word is added to unknownWords.
const std::set<std::string> kKnownWords{"rtf", "ansi", "ansicpg", "deff", "uc",  "fonttbl", "f",  "fswiss",
                                        "fcharset", "colortbl", "red", "green", "blue", "viewkind", "fs", "pard",
                                        "qc",  "ql",   "tx",      "b",   "i",   "ul",  "cf",  "par", "tab", "u"};

} // namespace

RtfContent readRtf(std::string_view rtf) {
    RtfContent content;
    int depth = 0;
    int skipBelow = -1;   // inside a font or colour table: ignore text until the depth falls below
    int skipFallback = 0; // characters standing in for the last \u
    char32_t highSurrogate = 0;
    // All text goes through emit, so the table skip applies in one place.
    const auto emit = [&](std::string_view s) {
        if (skipBelow >= 0) return;
        content.text += s;
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // A close brace with no open group marks the RTF unbalanced, as does a non-zero depth
            // at the end.
            if (--depth < 0) content.balanced = false;
            // For "{\fonttbl{\f0 ...}}" inside the document group, the word is read at depth 2.
            // The inner font group falls back to 2 and skipping goes on; the table's own close
            // brace drops to 1 and ends it.
            if (skipBelow >= 0 && depth < skipBelow) skipBelow = -1;
        } else if (c == '\r' || c == '\n') {
        } else if (c == '\\' && i + 1 < rtf.size()) {
            const char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                emit(std::string(1, next));
                ++i;
            } else if (next == '\'') {
                // The two hex digits follow the quote. Moving i by 3 leaves it on the second
                // digit, and the loop's increment steps past it.
                const std::string hex(rtf.substr(i + 2, 2));
                i += 3;
                if (skipFallback > 0) {
                    --skipFallback;
                    continue;
                }
                emit(cp1252ToUtf8(std::string(1, static_cast<char>(std::strtol(hex.c_str(), nullptr, 16)))));
            } else {
                // A control word is letters, an optional signed number, and an optional space
                // delimiter that is consumed with it.
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                const std::string word(rtf.substr(i + 1, j - i - 1));
                std::size_t k = j;
                if (k < rtf.size() && rtf[k] == '-') ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
                const std::string number(rtf.substr(j, k - j));
                if (k < rtf.size() && rtf[k] == ' ') ++k;
                // i is left on the last consumed character because the loop increments it.
                i = k - 1;
                if (!kKnownWords.count(word)) content.unknownWords.insert(word);
                if (word == "fonttbl" || word == "colortbl") skipBelow = depth;
                if (word == "par") emit("\r\n");
                if (word == "tab") emit("\t");
                if (word == "u") {
                    long value = std::strtol(number.c_str(), nullptr, 10);
                    if (value < 0) value += 65536;
                    const auto unit = static_cast<char32_t>(value);
                    // A high surrogate is held until the low one arrives, and the pair then gives
                    // one code point: D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    if (unit >= 0xD800 && unit < 0xDC00) {
                        highSurrogate = unit;
                    } else if (unit >= 0xDC00 && unit < 0xE000) {
                        std::string s;
                        appendUtf8(s, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
                        emit(s);
                    } else {
                        std::string s;
                        appendUtf8(s, unit);
                        emit(s);
                    }
                    skipFallback = 1;
                }
            }
        } else {
            if (skipFallback > 0) {
                --skipFallback;
                continue;
            }
            emit(std::string(1, c));
        }
    }
    if (depth != 0) content.balanced = false;
    return content;
}

} // namespace dorva::test
