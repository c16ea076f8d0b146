#pragma once
// The core holds UTF-8 std::string; the windows hold QString. These are the only crossings.

#include <QString>

#include <string>
#include <string_view>

namespace dorva::ui {

inline QString toQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string toStd(const QString& text) { return text.toStdString(); }

} // namespace dorva::ui
