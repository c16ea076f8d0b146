#pragma once
// The outgoing stream: a short-lived thread that feeds one text request, or the configuration as
// size-prefixed group blocks, into the transmit ring as fast as it takes them. While it runs it
// watches the receive ring for the unit's NAK, which aborts it.

#include "core/comm/ConfigurationBlocks.h"

#include <atomic>
#include <deque>
#include <string>
#include <thread>

namespace dorva {

class SerialLink;

class HebraBufferSalida {
public:
    enum class Mode { Configuration, TextRequest };

    // User-interface thread. Both refuse with "No se puede transmitir" while a stream runs. The
    // lines and the request are the bytes for the line (Windows-1252).
    static bool startConfigurationStream(SerialLink& link, Lines lines);
    static bool startTextRequest(SerialLink& link, std::string request);

    HebraBufferSalida(SerialLink& link, Mode mode, Lines pending, std::string request);
    ~HebraBufferSalida(); // joins

    // Read once outgoingAlive has dropped: every byte was queued, without an abort.
    bool completed() const { return completed_.load(); }
    bool aborted() const { return aborted_.load(); }

private:
    void run();
    void watchForNak();
    // One round of the stream; true when it has finished.
    bool step();
    bool nextPiece();

    SerialLink& link_;
    Mode mode_;
    Lines pending_;
    std::string request_;
    bool requestTaken_ = false;
    std::deque<std::string> pieces_; // the rest of the current group's block
    std::string piece_;              // the piece being queued
    std::size_t cursor_ = 0;         // its part already queued
    std::atomic<bool> aborted_{false};
    std::atomic<bool> completed_{false};
    std::thread thread_;
};

} // namespace dorva
