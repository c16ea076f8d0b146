#pragma once
// The decimal separator the windows show and the numeric fields' keys type: the system's, from its
// regional settings (the range labels keep the comma of their fixed parts whatever it is). Files
// keep the point; the document converts at that edge.

#include <QLocale>

namespace dorva::ui {

inline char screenDecimalSeparator() { return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

} // namespace dorva::ui
