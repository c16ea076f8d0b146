/*
 * Builds the single buffer and line-start table of TextLines, either from separate strings or by
 * splitting one text in place. Any text whose size would not fit the 32-bit starts is refused.
 */
#include "core/text/TextLines.h"

#include <limits>
#include <stdexcept>

namespace dorva {

namespace {
void refuseHugeText(std::size_t bytes) {
    if (bytes >= std::numeric_limits<std::uint32_t>::max()) throw std::length_error("text too large for TextLines");
}
} // namespace

TextLines::TextLines(const Lines& lines) {
    std::size_t bytes = 0;
    // One byte per line for its '\n'.
    for (const auto& line : lines) bytes += line.size() + 1;
    refuseHugeText(bytes);
    text_.reserve(bytes);
    starts_.reserve(lines.size() + 1);
    for (const auto& line : lines) {
        starts_.push_back(static_cast<std::uint32_t>(text_.size()));
        text_ += line;
        text_ += '\n';
    }
    // The closing start is added only when there is a line, so an empty list leaves starts_ empty
    // and size() at 0. For example, {"ab",""} gives text "ab\n\n" and starts 0, 3, 4.
    if (!lines.empty()) starts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

TextLines TextLines::split(std::string text) {
    TextLines out;
    // Counted first, so the starts are allocated once at their final size.
    std::size_t count = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i)
        count += text[i] == '\n' || (text[i] == '\r' && (i + 1 == n || text[i + 1] != '\n'));
    const bool unended = n > 0 && text[n - 1] != '\n' && text[n - 1] != '\r';
    count += unended;
    // The check uses n + 1 because an unended last line gains a '\n'.
    refuseHugeText(n + 1);
    out.starts_.reserve(count + 1);
    // Every line end becomes one '\n', written over the text itself: the result is never longer.
    std::size_t w = 0;
    bool lineStarted = false;
    // The write position never passes the read position, since a CR LF pair shrinks to one byte.
    // For example, "a\r\nb" becomes "a\nb\n" with starts 0, 2, 4.
    for (std::size_t r = 0; r < n; ++r) {
        if (!lineStarted) {
            out.starts_.push_back(static_cast<std::uint32_t>(w));
            lineStarted = true;
        }
        const char c = text[r];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && r + 1 < n && text[r + 1] == '\n') ++r;
            text[w++] = '\n';
            lineStarted = false;
        } else {
            text[w++] = c;
        }
    }
    text.resize(w);
    if (unended) text += '\n';
    // An empty text leaves starts_ empty and so has no lines. A text of only "\n" gives starts 0,
    // 1: one empty line.
    if (!out.starts_.empty()) out.starts_.push_back(static_cast<std::uint32_t>(text.size()));
    out.text_ = std::move(text);
    return out;
}

Lines TextLines::toLines() const {
    Lines lines;
    lines.reserve(size());
    for (std::string_view line : *this) lines.emplace_back(line);
    return lines;
}

bool operator==(const TextLines& a, const TextLines& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

} // namespace dorva
