#pragma once
// What a value of the configuration text may hold, as the writer writes it: the writer names the
// shape of every value it puts, so a text received from the unit can be read as strictly as the
// writer writes, key by key.

#include "core/variant/Variant.h"

#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace dorva {

enum class ValueForm {
    EquationCode, // triples closed by the empty equation, each token one the language knows
    InputCode,    // analog input pairs closed by "2,0;"
    CommandCode,  // command pairs closed by the program's command end
    Choice,       // one text of a fixed list
    Integer,      // a whole number within [min, max]
    Number,       // a number as a field holds it: digits, a decimal mark and an exponent at most
    Text,         // printable characters (32 .. 126), at most `width` of them
    Free,         // whatever the document holds, control characters apart
};

// The fixed lists a Choice value is taken from.
enum class ChoiceList { LedModes, OutputDefaults, RemoteTypes, YesNo, Diagrams };

struct ValueShape {
    ValueForm form = ValueForm::Text;
    ChoiceList choices = ChoiceList::YesNo;
    long long min = INT_MIN, max = INT_MAX;
    int width = INT_MAX;
};

namespace shape {
inline constexpr ValueShape kEquationCode{ValueForm::EquationCode};
inline constexpr ValueShape kInputCode{ValueForm::InputCode};
inline constexpr ValueShape kCommandCode{ValueForm::CommandCode};
inline constexpr ValueShape kNumber{ValueForm::Number};
inline constexpr ValueShape kFree{ValueForm::Free};
constexpr ValueShape choice(ChoiceList list) { return {ValueForm::Choice, list}; }
constexpr ValueShape integer(long long min, long long max) { return {ValueForm::Integer, ChoiceList::YesNo, min, max}; }
constexpr ValueShape text(int width) { return {ValueForm::Text, ChoiceList::YesNo, INT_MIN, INT_MAX, width}; }
} // namespace shape

// Why `value` (UTF-8) does not have the shape, in the user's words ("no es un número"); nothing
// when it has.
std::optional<std::string> valueFault(const Variant& variant, const ValueShape& shape, std::string_view value);

} // namespace dorva
