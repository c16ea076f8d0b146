#include "core/comm/ReadThread.h"

#include "core/comm/SerialLink.h"

#include <array>
#include <cstdint>
#include <poll.h>
#include <unistd.h>

namespace dorva {
namespace {
// While waiting for the incoming processor to end, the stop request is looked at this often.
constexpr int kStoppingPollMs = 5;
} // namespace

ReadThread::ReadThread(SerialLink& link) : link_(link) {
    link_.readerAlive_.store(true);
    thread_ = std::thread([this] { run(); });
}

ReadThread::~ReadThread() {
    requestStop();
    link_.wakeReader();
    if (thread_.joinable()) thread_.join();
}

void ReadThread::run() {
    std::array<std::uint8_t, ByteRing::kSize> chunk{};
    bool portAlive = true;
    for (;;) {
        const bool stopping = stopRequested_.load();
        if (stopping) {
            if (!link_.incomingAlive_.load()) break;
            link_.incomingStopRequested_.store(true);
        }
        pollfd fds[2] = {{link_.wakeFd(), POLLIN, 0}, {link_.port().fd(), POLLIN, 0}};
        const int count = poll(fds, portAlive ? 2 : 1, stopping ? kStoppingPollMs : -1);
        if (count <= 0) continue;
        if (fds[0].revents & POLLIN) {
            std::uint64_t value = 0;
            [[maybe_unused]] const auto n = ::read(link_.wakeFd(), &value, sizeof value);
        }
        if (!portAlive || fds[1].revents == 0) continue;
        const long n = (fds[1].revents & POLLIN) ? link_.port().readAvailable(chunk.data(), chunk.size()) : 0;
        if (n < 0 || (n == 0 && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)))) {
            // The device went away (a pseudo-terminal's other side closed): stop watching it, or
            // poll() would report the hang-up again at once, for ever.
            portAlive = false;
            continue;
        }
        if (n > 0) link_.classifyReceived(std::span(chunk.data(), static_cast<std::size_t>(n)));
        if (link_.writerAlive_.load()) link_.writerStep();
    }
    link_.readerAlive_.store(false);
}

} // namespace dorva
