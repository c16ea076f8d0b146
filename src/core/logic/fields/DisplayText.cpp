/*
 * Prepares the fixed-width display texts for editing and judges them when the user leaves the
 * field. A stored text loses its blank padding; a typed text must be printable ASCII, and is then
 * either cut and padded to the width or, for the location, kept as typed within its limit.
 */
#include "core/logic/fields/DisplayText.h"

#include "core/document/ConfigDocument.h"
#include "core/text/Utf8.h"

#include <string>

namespace dorva {

std::string displayTextForEditing(std::string_view stored) {
    // A text of only blanks, or an empty one, gives npos and so an empty string.
    const auto end = stored.find_last_not_of(' ');
    return std::string(stored.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

FieldResult checkDisplayText(std::string_view text, std::size_t width) {
    std::size_t pos = 0;
    // index counts characters for selectFrom, while pos advances in bytes.
    for (int index = 0; pos < text.size(); ++index) {
        const std::size_t start = pos;
        const auto cp = readCodePoint(text, pos);
        if (!cp || *cp < 32 || *cp > 126) {
            // A byte sequence that does not decode is named as "?".
            const std::string shown = cp ? std::string(text.substr(start, pos - start)) : std::string("?");
            return FieldResult{std::string(text), false, fieldWarning("'" + shown + "' : No es un caracter válido"),
                               index};
        }
    }
    // Every character left is one byte, so cutting bytes here cuts characters.
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return FieldResult{padded};
}

} // namespace dorva

namespace dorva {

FieldResult checkLocation(std::string_view typed) {
    constexpr std::size_t width = kLocationWidth;
    // Only the verdict is used; the padded text is dropped, so the location keeps its typed
    // length.
    FieldResult printable = checkDisplayText(typed, width);
    if (!printable.accepted) return printable;
    // Every character that passed is one byte.
    if (typed.size() > width)
        return FieldResult{
            // selectFrom points at the first character past the limit.
            std::string(typed), false,
            fieldWarning("El Location String admite como máximo " + std::to_string(width) + " caracteres"),
            kLocationWidth};
    return FieldResult{std::string(typed)};
}

} // namespace dorva
