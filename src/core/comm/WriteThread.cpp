#include "core/comm/WriteThread.h"

#include "core/comm/SerialLink.h"

#include <chrono>

namespace dorva {

WriteThread::WriteThread(SerialLink& link) : link_(link) {
    link_.writerAlive.store(true);
    thread_ = std::thread([this] { run(); });
}

WriteThread::~WriteThread() {
    requestStop();
    if (thread_.joinable()) thread_.join();
}

void WriteThread::run() {
    // The first data byte of a transfer needs no SYN.
    link_.dataPermit.store(true);
    link_.synWithheld.store(false);
    while (!stopRequested_.load()) {
        link_.writerStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (link_.outgoingAlive.load()) link_.outgoingStopRequested.store(true);
    link_.writerAlive.store(false);
}

} // namespace dorva
