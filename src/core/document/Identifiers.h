#pragma once
// The exact text of every board and remote identifier: row keys, file keys and equation operands.

#include "core/variant/Variant.h"

#include <string>

namespace dorva {

std::string twoDigits(long long n);

// KNP-23 points; the first generation's identifiers carry no slot letter. `output` is 0 .. 7 in the
// order 1A 1B 2A 2B 3A 3B 4A 4B; `input` 0 .. 1; `monostable` 0 .. 3.
std::string knpInputKey(const Variant& variant, int slot, int input);
std::string powerOutputKey(const Variant& variant, int slot, int output);
std::string monostableKey(const Variant& variant, int slot, int monostable);

std::string kntInputKey(int slot, int input);      // "IdA01", input 0 .. 11
std::string digitalOutputKey(int slot, int output); // "OdA01", output 0 .. 11
std::string analogOutputKey(int slot, int output);  // "OaA1", output 0 .. 5
std::string analogInputKey(int input);              // "IaI1", input 0 .. 2

std::string remoteInputKey(int group);                  // "InA"
std::string remoteOutputKey(int group);                 // "OnA"
std::string remoteInputVariableKey(int group, int variable);  // "InA01"
std::string remoteOutputVariableKey(int group, int variable); // "OnA01"

} // namespace dorva
