#include "core/comm/WriteThread.h"

#include "core/comm/SerialLink.h"

#include <chrono>

namespace dorva {
namespace {
// Steps of 1 ms without anything to send before the thread waits for a wake-up; the wait is still
// bounded, so a request set without a wake-up is sent at most this late.
constexpr int kBusySteps = 20;
constexpr int kIdleWaitMs = 50;
} // namespace

WriteThread::WriteThread(SerialLink& link) : link_(link) {
    link_.writerAlive_.store(true);
    thread_ = std::thread([this] { run(); });
}

void WriteThread::requestStop() {
    stopRequested_.store(true);
    link_.wakeWriter();
}

WriteThread::~WriteThread() {
    requestStop();
    if (thread_.joinable()) thread_.join();
}

void WriteThread::run() {
    // The first data byte of a transfer needs no SYN.
    link_.dataPermit_.store(true);
    link_.synWithheld_.store(false);
    int idleSteps = 0;
    while (!stopRequested_.load()) {
        idleSteps = link_.writerStep() ? 0 : idleSteps + 1;
        if (idleSteps < kBusySteps) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else link_.waitForWriterWork(kIdleWaitMs);
    }
    if (link_.outgoingAlive_.load()) link_.outgoingStopRequested_.store(true);
    link_.writerAlive_.store(false);
}

} // namespace dorva
