#pragma once
// The decimal separator the windows show and the numeric fields' keys type: the comma, as the
// program's range labels and texts are Spanish whatever the machine's own language. Files keep
// the point; the document converts at that edge.

namespace dorva::ui {

inline constexpr char kScreenDecimalSeparator = ',';

} // namespace dorva::ui
