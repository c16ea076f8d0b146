#pragma once
// The unit's side of the line: control characters, one SYN per data byte received, its own data
// sent one byte per SYN, the five requests and the configuration blocks.

#include "LinePacer.h"
#include "SimOptions.h"

#include "core/text/Lines.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <fstream>
#include <string>

namespace qxsim {

class UnitSimulator {
public:
    UnitSimulator(int fd, SimOptions options, dorva::Lines stored);

    // Until `stop` is set; bounded waits only, so a stop is seen within 100 ms.
    void run(const std::atomic<bool>& stop);

private:
    enum class Parse { Line, Size, Header, Body };

    void receive(std::uint8_t byte);
    void data(std::uint8_t byte);
    void parse(std::uint8_t byte);
    void line(const std::string& text);
    void block();
    void takeIntoUse();
    void reply(const std::string& bytes);
    void endTransfer();
    void fault(const std::string& what);
    void control(std::uint8_t byte);
    void sendByte(std::uint8_t byte);
    void log(const std::string& text) const;
    void resetSession();

    int fd_;
    SimOptions options_;
    dorva::Lines stored_;   // the configuration the unit holds (UTF-8 lines)
    LinePacer pacer_;
    bool permit_ = true;    // its next data byte may go
    long dataCount_ = 0;    // data bytes received in this session
    bool ignoring_ = false; // after its NAK, until the next session
    bool endlessReply_ = false; // --endless: a reply is being sent that never ends
    std::ofstream hostBytes_;
    std::deque<std::uint8_t> outgoing_;
    Parse parse_ = Parse::Line;
    std::string pending_;   // the line or body being received
    std::size_t bodySize_ = 0;
    std::string header_;
    dorva::Lines received_; // groups of the configuration being transmitted (UTF-8)
    long configurationReadings_ = 0; // requests of the configuration answered since the start
};

} // namespace qxsim
