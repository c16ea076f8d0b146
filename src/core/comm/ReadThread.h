#pragma once
// The receive thread: waits in poll() on the port and the link's wake-up eventfd, reads what has
// arrived in chunks of up to 100 bytes, classifies it and lets an owed SYN leave at once.

#include <atomic>
#include <thread>

namespace dorva {

class SerialLink;

class ReadThread {
public:
    // Starts the thread; readerAlive is set before it runs.
    explicit ReadThread(SerialLink& link);
    ~ReadThread(); // joins

    // The thread ends once the incoming processor has ended; it keeps the port drained until then.
    void requestStop() { stopRequested_.store(true); }

private:
    void run();

    SerialLink& link_;
    std::atomic<bool> stopRequested_{false};
    std::thread thread_;
};

} // namespace dorva
