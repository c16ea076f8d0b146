#pragma once
// The entries of the serial settings lists and the names under which the choice is remembered.
// Each fixed list starts with a single blank, and a choice is remembered as its list position.

#include <array>
#include <string_view>

namespace dorva {

enum class SerialList { Port, Baud, Parity, DataBits };

inline constexpr std::array<std::string_view, 7> kBaudEntries{" ", "1200", "2400", "4800", "9600", "19200", "57600"};
inline constexpr std::array<std::string_view, 3> kParityEntries{" ", "E", "O"};
inline constexpr std::array<std::string_view, 3> kDataBitsEntries{" ", "7", "8"};

// Positions chosen when nothing is remembered: 57600, E, 8.
inline constexpr int kDefaultBaudPosition = 6;
inline constexpr int kDefaultParityPosition = 1;
inline constexpr int kDefaultDataBitsPosition = 2;

inline constexpr std::string_view kSerialSettingsSection = "Parametros Serie";
inline constexpr std::string_view kKeyPort = "Puerto";
inline constexpr std::string_view kKeyBaud = "Baud Rate";
inline constexpr std::string_view kKeyParity = "Paridad";
inline constexpr std::string_view kKeyDataBits = "Bits de Datos";
inline constexpr std::string_view kKeyExtraPorts = "Puertos adicionales";

} // namespace dorva
