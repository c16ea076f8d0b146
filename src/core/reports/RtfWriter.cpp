/*
 * Turns a report document into RTF text. It writes a fixed header with two fonts and a black and
 * red colour table, then one \pard per paragraph carrying its alignment and tab stops, with each
 * run in its own group holding its font, size, emphasis and colour. All text is escaped, so the
 * output holds only ASCII.
 */
#include "core/reports/RtfWriter.h"

#include "core/text/Cp1252.h"
#include "core/text/Utf8.h"

#include <cstdio>

namespace dorva {
namespace {

// RTF tab positions are in twips, so a stop at 20 points becomes \tx400.
constexpr int kTwipsPerPoint = 20;

void appendHexByte(std::string& out, unsigned char byte) {
    char hex[8];
    // "\'" plus two hex digits takes four characters and the terminator, so the 8-byte buffer is
    // enough.
    std::snprintf(hex, sizeof hex, "\\'%02x", byte);
    out += hex;
}

// \uN takes a signed 16-bit number; characters beyond it go as a surrogate pair.
void appendUnicode(std::string& out, char32_t cp, std::string_view utf8) {
    const std::string fallback = utf8ToCp1252(utf8);
    const auto unit = [&](unsigned value) {
        out += "\\u" + std::to_string(static_cast<int>(static_cast<short>(value)));
        if (fallback.size() == 1 && fallback[0] != '?')
            appendHexByte(out, static_cast<unsigned char>(fallback[0]));
        else
            out += '?';
    };
    if (cp < 0x10000) {
        unit(static_cast<unsigned>(cp));
    } else {
        // Example: for U+1F600, v is 0xF600, so the units are 0xD83D and 0xDE00.
        const char32_t v = cp - 0x10000;
        unit(0xD800 + static_cast<unsigned>(v >> 10));
        unit(0xDC00 + static_cast<unsigned>(v & 0x3FF));
    }
}

void appendEscaped(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const auto cp = readCodePoint(text, pos);
        if (!cp) {
            // A byte sequence that does not decode as UTF-8 becomes '?'.
            out += '?';
        } else if (*cp == '\t') {
            // The trailing space ends the control word, so text that starts with a letter is not
            // read as part of it.
            out += "\\tab ";
        } else if (*cp == '\\' || *cp == '{' || *cp == '}') {
            out += '\\';
            out += static_cast<char>(*cp);
        } else if (*cp < 0x20 || *cp == 0x7F) {
            // Other control characters, such as a CR, go out as hex escapes, so no raw line break
            // enters the text.
            appendHexByte(out, static_cast<unsigned char>(*cp));
        } else if (*cp < 0x80) {
            out += static_cast<char>(*cp);
        } else {
            appendUnicode(out, *cp, text.substr(start, pos - start));
        }
    }
}

void appendRun(std::string& out, const ReportRun& run) {
    const StyleFormat& f = styleFormat(run.style);
    // \f0 and \f1 index the font table written in writeRtf: the default font and Arial.
    out += f.arial ? "{\\f1" : "{\\f0";
    out += "\\fs" + std::to_string(f.halfPoints);
    if (f.bold) out += "\\b";
    if (f.italic) out += "\\i";
    if (f.underline) out += "\\ul";
    // Entry 0 of the colour table is the automatic colour, so \cf1 is black and \cf2 red.
    out += f.red ? "\\cf2 " : "\\cf1 ";
    appendEscaped(out, run.text);
    out += "}";
}

} // namespace

std::string writeRtf(const ReportDocument& report) {
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n";
    out += "{\\fonttbl{\\f0\\fswiss\\fcharset0 " + std::string(kReportDefaultFont) + ";}{\\f1\\fswiss\\fcharset0 " +
           std::string(kReportHeadingFont) + ";}}\r\n";
    out += "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n";
    out += "\\viewkind4\\f0\\fs16\r\n";
    for (const auto& paragraph : report.paragraphs()) {
        // Skips the empty open paragraph that write leaves after a final line end; an ended empty
        // paragraph still yields its \par as a blank line.
        if (!paragraph.ended && paragraph.runs.empty()) continue;
        out += "\\pard";
        out += paragraph.centred ? "\\qc" : "\\ql";
        for (int stop : paragraph.tabStops) out += "\\tx" + std::to_string(stop * kTwipsPerPoint);
        out += ' ';
        for (const auto& run : paragraph.runs) appendRun(out, run);
        // An open paragraph that has runs is written without \par.
        if (paragraph.ended) out += "\\par";
        out += "\r\n";
    }
    out += "}\r\n";
    return out;
}

} // namespace dorva
