#pragma once
// Lines of a configuration text and the look-ups every reader of the format shares.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

using Lines = std::vector<std::string>;

// Splits at CR LF, lone CR and lone LF. A final line end adds no empty line.
Lines splitLines(std::string_view text);
// The same lines as views into `text`, for large texts read once.
std::vector<std::string_view> splitLineViews(std::string_view text);

// Joins with CR LF after every line, the last one included.
std::string joinLinesCrLf(const Lines& lines);

// Letters compared without case (ASCII and the letters of Windows-1252, held as UTF-8); every
// other character exactly.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// The text with those letters made small: two texts are equal ignoring case exactly when their
// folded forms are equal, so the folded form can key a look-up table.
std::string foldCase(std::string_view text);

// The first line, from `from` on, equal to `header` with letter case ignored.
std::optional<std::size_t> findLine(const Lines& lines, std::string_view header, std::size_t from = 0);

// The value after the first '=' of the first line whose text before that '=' equals `key`
// (case ignored), for any list of lines; nothing when no line has the key.
template <class LineList>
std::optional<std::string_view> findValueOfKey(const LineList& lines, std::string_view key) {
    for (const std::string_view line : lines) {
        const auto eq = line.find('=');
        if (eq != std::string_view::npos && equalsIgnoreCase(line.substr(0, eq), key)) return line.substr(eq + 1);
    }
    return std::nullopt;
}

// The same value, empty when no line has the key.
std::string valueOfKey(const Lines& lines, std::string_view key);

// Whether some line has the key, as valueOfKey finds it.
bool hasKey(const Lines& lines, std::string_view key);

// The comma list of the link values: fields separated by commas or blanks, a double-quoted
// field may hold blanks and commas with "" for one quote, a trailing comma adds an empty field.
std::vector<std::string> splitCommaList(std::string_view text);

// The first `from` character replaced by `to`, as decimals move between screen and file.
std::string replaceFirst(std::string_view text, char from, char to);

// Blanks and control characters cut from both ends.
std::string_view trimBlanks(std::string_view text);

// A whole decimal integer with an optional sign, as the file holds integers.
std::optional<long long> parseInteger(std::string_view text);

} // namespace dorva
