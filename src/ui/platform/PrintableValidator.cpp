/*
 * Text with any character below 32 or above 126 is Invalid; any other text, empty included, is
 * Acceptable.
 */
#include "ui/platform/PrintableValidator.h"

namespace dorva::ui {

QValidator::State PrintableValidator::validate(QString& input, int&) const {
    for (const QChar c : input)
        if (c.unicode() < 32 || c.unicode() > 126) return Invalid;
    return Acceptable;
}

} // namespace dorva::ui
