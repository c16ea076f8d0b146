#pragma once
// The texts of the communication dialog's progress panels.

#include <cstdint>
#include <optional>
#include <string>

namespace dorva {

struct ProgressTexts {
    std::string tiempo, velocidad, caracteres;
    std::optional<std::string> restan; // only while transmitting
};

// `elapsed` in seconds since the port opened, `count` the characters moved so far; the speed
// counts 11 line bits per character. Nothing while no time has passed.
std::optional<ProgressTexts> progressTexts(float elapsed, std::uint32_t count, bool transmitting,
                                           std::uint32_t sendTotal, char decimalSeparator);

} // namespace dorva
