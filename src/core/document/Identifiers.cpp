#include "core/document/Identifiers.h"

namespace dorva {

std::string twoDigits(long long n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

namespace {
// Stored codes may carry any number; one that names no printable letter shows as '?', so the
// identifier it gives is refused wherever it is read again.
char letterOf(int n) { return n >= '!' - 'A' && n <= '~' - 'A' ? slotLetter(n) : '?'; }
// The 1-based number of a 0-based one, for any number a stored code may carry.
long long oneBased(int n) { return static_cast<long long>(n) + 1; }

std::string slotPart(const Variant& variant, int slot) {
    return variant.knpPerSlot ? std::string(1, letterOf(slot)) : std::string();
}
std::string lettered(const char* prefix, int group) { return prefix + std::string(1, letterOf(group)); }
} // namespace

std::string knpInputKey(const Variant& variant, int slot, int input) {
    return "IdS" + slotPart(variant, slot) + twoDigits(oneBased(input));
}

std::string powerOutputKey(const Variant& variant, int slot, int output) {
    return "OdS" + slotPart(variant, slot) + std::to_string(output / 2 + 1) + (output % 2 ? "B" : "A");
}

std::string monostableKey(const Variant& variant, int slot, int monostable) {
    return "OdS" + slotPart(variant, slot) + std::to_string(oneBased(monostable));
}

std::string kntInputKey(int slot, int input) { return lettered("Id", slot) + twoDigits(oneBased(input)); }
std::string digitalOutputKey(int slot, int output) { return lettered("Od", slot) + twoDigits(oneBased(output)); }
std::string analogOutputKey(int slot, int output) { return lettered("Oa", slot) + std::to_string(oneBased(output)); }
std::string analogInputKey(int input) { return "IaI" + std::to_string(oneBased(input)); }

std::string remoteInputKey(int group) { return lettered("In", group); }
std::string remoteOutputKey(int group) { return lettered("On", group); }
std::string remoteInputVariableKey(int group, int variable) { return remoteInputKey(group) + twoDigits(oneBased(variable)); }
std::string remoteOutputVariableKey(int group, int variable) {
    return remoteOutputKey(group) + twoDigits(oneBased(variable));
}

} // namespace dorva
