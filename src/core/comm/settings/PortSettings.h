#pragma once
// What the link applies to the port when it opens it: flow control and modem lines stay off;
// parity, when on, is checked.

#include <string>

namespace dorva {

struct PortSettings {
    std::string devicePath;   // the port as listed, e.g. "/dev/ttyUSB0"
    int baud = 57600;
    char parity = 'E';        // 'E' even, 'O' odd, 'M' mark, 'N' none
    int dataBits = 8;         // 7 or 8
    int stopBits = 1;         // always one

    bool operator==(const PortSettings&) const = default;
};

// Whether the line carries a check: with parity on, the port checks it on every byte received.
constexpr bool parityChecked(char parity) { return parity == 'E' || parity == 'O' || parity == 'M'; }

} // namespace dorva
