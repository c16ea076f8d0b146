/*
 * Maps each report style to a fixed font, size, emphasis, colour and alignment, kept in static
 * constants so callers can hold the returned reference.
 */
#include "core/reports/ReportStyle.h"

namespace dorva {

const StyleFormat& styleFormat(ReportStyle style) {
    // 8 points are 11 pixels on a 96 dpi screen; +9, +7 and +3 pixels give 15, 13.5 and 10.5 points.
    static constexpr StyleFormat kTitle{true, 30, true, false, false, false, true};
    // Field order is arial, halfPoints, bold, italic, underline, red, centred. The group heading
    // is underlined, the section heading italic, the error red, and only the title centred.
    static constexpr StyleFormat kGroupHeading{true, 27, true, false, true, false, false};
    static constexpr StyleFormat kSectionHeading{true, 21, true, true, false, false, false};
    static constexpr StyleFormat kLabel{true, 16, true, false, false, false, false};
    static constexpr StyleFormat kPlain{false, 16, false, false, false, false, false};
    static constexpr StyleFormat kError{false, 16, true, false, false, true, false};
    switch (style) {
    case ReportStyle::Title: return kTitle;
    case ReportStyle::GroupHeading: return kGroupHeading;
    case ReportStyle::SectionHeading: return kSectionHeading;
    case ReportStyle::Label: return kLabel;
    case ReportStyle::Plain: return kPlain;
    case ReportStyle::Error: return kError;
    }
    // Reached by a value outside the listed enumerators, such as one cast from 4, which is then
    // written as plain.
    return kPlain;
}

} // namespace dorva
