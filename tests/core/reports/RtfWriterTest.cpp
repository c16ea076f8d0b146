/*
 * Checks writeRtf. Its output must be pure ASCII, balanced, and free of control words the test
 * reader does not know, and it must read back to the report's plain text. Each run's style must
 * map to the expected font, size, bold and colour, and kept blocks must map to \tx tab stops.
 */
#include "RtfReader.h"
#include "core/reports/RtfWriter.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

TEST(RtfWriter, WellFormedAndReadsBackToTheReportText) {
    ReportDocument r;
    r.write(ReportStyle::Title, "Reporte de la configuración\r\n\r\n");
    r.openBlock();
    r.write(ReportStyle::Label, "\tLed\tModo\r\n");
    // Braces and a backslash in the text must be escaped to read back unchanged.
    r.write(ReportStyle::Error, "\tL01\t{a\\b}");
    // Accented letters, a character above the 16-bit range and a control byte must all still come
    // out as ASCII RTF.
    r.write(ReportStyle::Plain, " 5 € ñ Ä \xF0\x9F\x98\x80 \x01\r\n");
    r.keepBlock({20, 60, 150});
    r.write(ReportStyle::GroupHeading, "Señalización\r\n");
    r.write(ReportStyle::SectionHeading, "last");
    const std::string rtf = writeRtf(r);

    for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "non-ASCII byte in RTF";
    const test::RtfContent content = test::readRtf(rtf);
    EXPECT_TRUE(content.balanced);
    EXPECT_TRUE(content.unknownWords.empty()) << *content.unknownWords.begin();
    EXPECT_EQ(content.text, r.plainText());
}

TEST(RtfWriter, StylesBecomeFontsSizesEmphasisColourAndTabStops) {
    ReportDocument r;
    r.write(ReportStyle::Title, "T\r\n");
    r.openBlock();
    r.write(ReportStyle::Error, "E\r\n");
    r.keepBlock({20, 85});
    const std::string rtf = writeRtf(r);
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;}{\\f1\\fswiss\\fcharset0 Arial;}}"),
              std::string::npos);
    EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"), std::string::npos);
    // The title is centred, using the second font at size 30, bold, with the first table colour.
    EXPECT_NE(rtf.find("\\pard\\qc {\\f1\\fs30\\b\\cf1 T}\\par"), std::string::npos);
    // Tab stops are multiplied by 20, so 20 and 85 become \tx400 and \tx1700; cf2 picks the second
    // table colour, the one with red 255.
    EXPECT_NE(rtf.find("\\pard\\ql\\tx400\\tx1700 {\\f0\\fs16\\b\\cf2 E}\\par"), std::string::npos);
}

TEST(RtfWriter, AccentsCarryTheirWindows1252Byte) {
    ReportDocument r;
    r.write(ReportStyle::Plain, "é€\xE2\x82\xB9");
    const std::string rtf = writeRtf(r);
    EXPECT_NE(rtf.find("\\u233\\'e9\\u8364\\'80\\u8377?"), std::string::npos);
}

} // namespace
} // namespace dorva
