#pragma once
// Whether a record line reads as the viewer reads it: its 13 fields, a date and a time the detail
// can spell out, and numbers where the detail, the charts and the printout take numbers.

#include <optional>
#include <string>
#include <string_view>

namespace dorva {

// Why the record line (underscores already dropped) does not read, in the user's words ("no tiene
// una fecha válida"); nothing when it does. The line may end with a comma, as the column header
// line does; the check value CR is hexadecimal.
std::optional<std::string> recordLineFault(std::string_view line);

} // namespace dorva
