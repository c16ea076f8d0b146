#pragma once
// What the link applies to the port when it opens it: everything else (flow control, parity
// checking, modem lines) stays off.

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

} // namespace dorva
