#pragma once
// A serial device opened for this program's exclusive use, raw, with the link's settings; the
// settings found at opening are put back when it closes.

#include "core/comm/settings/PortSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <termios.h>

namespace dorva {

class SerialPort {
public:
    SerialPort() = default;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    ~SerialPort();

    // Opens the settings' device non-blocking, takes it exclusively (TIOCEXCL), saves its settings and applies
    // `settings` (with parity on, checked and damage marked), then clears DTR and RTS (the link uses neither).
    // On failure the port stays closed and `error` names the cause in the user's words (no such device, no
    // permission, in use, ...).
    bool open(const PortSettings& settings, std::string* error = nullptr);
    // Drops unread input, restores the saved settings and closes. Nothing when closed.
    void close();

    bool isOpen() const { return fd_ >= 0; }
    // Whether the last opening asked the device to clear DTR and RTS, and whether it did; a
    // pseudo-terminal has no modem lines and refuses, which is of no consequence.
    bool modemLinesRequested() const { return modemLinesRequested_; }
    bool modemLinesCleared() const { return modemLinesCleared_; }
    int fd() const { return fd_; }

    // Up to `size` bytes that have arrived, without waiting: the count read, 0 when nothing has
    // arrived, -1 when the device failed (a hung-up pseudo-terminal reports EIO).
    long readAvailable(std::uint8_t* buffer, std::size_t size);
    // Writes one byte, waiting a bounded time for room: 1 written, 0 not written, -1 failure.
    int writeByte(std::uint8_t byte);

private:
    int fd_ = -1;
    termios saved_{};
    bool modemLinesRequested_ = false;
    bool modemLinesCleared_ = false;
};

} // namespace dorva
