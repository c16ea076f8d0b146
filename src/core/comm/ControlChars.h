#pragma once
// The single control characters of the line protocol with the unit.

#include <cstdint>

namespace dorva::ctl {

inline constexpr std::uint8_t NUL = 0x00;
inline constexpr std::uint8_t STX = 0x02; // opens the link; the unit's answer
inline constexpr std::uint8_t ETX = 0x03; // ends a transfer
inline constexpr std::uint8_t EOT = 0x04; // ends a reply (data to the link layer)
inline constexpr std::uint8_t DLE = 0x10; // the unit ends a transfer, as ETX
inline constexpr std::uint8_t NAK = 0x15; // the unit aborts a transmission (data to the link layer)
inline constexpr std::uint8_t SYN = 0x16; // acknowledges one data byte
inline constexpr std::uint8_t ESC = 0x1B; // line noise
inline constexpr std::uint8_t NoByte = 0xFF; // what an empty receive ring gives

} // namespace dorva::ctl
