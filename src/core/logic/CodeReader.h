#pragma once
// Reading the stored codes: equation triples "kind,slot,index;" and input or command pairs
// "kind,value;". A field that is not a whole number is reported and keeps the value the field
// held before, and reading goes on.

#include "core/common/Message.h"

#include <array>
#include <string_view>
#include <vector>

namespace dorva {

inline constexpr const char* kMessageNotInteger = "Falla en conversión a numero entero";
inline constexpr const char* kMessageDecodeEquation = "Error al decodificar Ecuación";

template <std::size_t N>
using NumberGroup = std::array<int, N>;

// No limit on the number of groups read.
inline constexpr std::size_t kAllGroups = static_cast<std::size_t>(-1);

// Reads up to `maxGroups` groups of N numbers. Reading stops after `endKind` when it is given
// (>= 0); the closing group itself is included in the result. `overflow` is set when the code
// holds more groups than `maxGroups` before its end.
template <std::size_t N>
std::vector<NumberGroup<N>> readNumberGroups(std::string_view code, std::size_t maxGroups, int endKind,
                                             const MessageSink& sink, bool* overflow = nullptr);

} // namespace dorva
