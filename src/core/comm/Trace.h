#pragma once
// The link's diagnostic trace: one line per event, "hh:mm:ss.mmm --> " and the text. The windows
// route it to a logging category, the command line to stderr; it is never shown as a message.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace dorva {

// Called from any of the link's threads.
using TraceSink = std::function<void(const std::string& line)>;

// The line for `text` at local time `when`.
std::string traceLine(std::string_view text, std::chrono::system_clock::time_point when);

} // namespace dorva
