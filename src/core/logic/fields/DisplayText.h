#pragma once
// Fixed-width texts the unit shows on its display (warning, message and record texts, alias, mimic
// title, location): printable 7-bit characters only, held blank-padded to the field's width.

#include "core/logic/fields/FieldResult.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dorva {

// What the field shows on entering it: the stored text without its trailing blanks.
std::string displayTextForEditing(std::string_view stored);

// The first character outside 32 .. 126 refuses the text as typed: it is named in the message and
// selected (its character position in selectFrom). Otherwise the text, cut to `width` characters
// if the field held more, is padded with blanks to `width`.
FieldResult checkDisplayText(std::string_view text, std::size_t width);

// The node location as the location dialog takes it: kept as typed, printable characters only (as
// checkDisplayText judges them) and at most kLocationWidth of them, as many as its field holds.
FieldResult checkLocation(std::string_view typed);

} // namespace dorva
