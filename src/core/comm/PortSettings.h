#pragma once
// What the link applies to a serial port when it opens it: speed, parity, data bits, one stop bit,
// no flow control.

#include <string>

namespace dorva {

struct PortSettings {
    int baud = 57600;
    char parity = 'E'; // 'E' even, 'O' odd, 'M' mark, anything else none
    int dataBits = 8;  // 7 or 8

    // "57600 E 8", as the status bar names the settings after the port.
    std::string describe() const { return std::to_string(baud) + ' ' + parity + ' ' + std::to_string(dataBits); }
};

} // namespace dorva
