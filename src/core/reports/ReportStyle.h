#pragma once
// The text styles of the reports. Style 4 does not exist; the numbers are the ones the reports
// have always used.

#include <string_view>

namespace dorva {

enum class ReportStyle { Title = 0, GroupHeading = 1, SectionHeading = 2, Label = 3, Plain = 5, Error = 6 };

struct StyleFormat {
    bool arial;         // otherwise the report's default font
    int halfPoints;     // the default 8 points plus the style's extra height in screen pixels
    bool bold, italic, underline;
    bool red;
    bool centred;
};

const StyleFormat& styleFormat(ReportStyle style);

inline constexpr std::string_view kReportDefaultFont = "MS Sans Serif";
inline constexpr std::string_view kReportHeadingFont = "Arial";

} // namespace dorva
