#pragma once
// The transmit thread: runs the writer step about once per millisecond until told to stop. After a
// while with nothing to send it waits for a wake-up instead, so an open, idle link costs nothing.

#include <atomic>
#include <thread>

namespace dorva {

class SerialLink;

class WriteThread {
public:
    // Starts the thread; writerAlive is set before it runs.
    explicit WriteThread(SerialLink& link);
    ~WriteThread(); // joins

    void requestStop();

private:
    void run();

    SerialLink& link_;
    std::atomic<bool> stopRequested_{false};
    std::thread thread_;
};

} // namespace dorva
