#pragma once
// A link on one side of a pseudo-terminal whose other side the test plays as the unit, with a
// view and a trace that record what they are given.

#include "core/comm/QueuedUiDispatcher.h"
#include "core/comm/SerialLink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace dorva::testing {

class RecordingView : public CommView {
public:
    void showMessage(const Message& message) override { messages.push_back(message); }
    void beep() override { ++beeps; }
    void setStatus(const std::string& text) override { status = text; }
    void setPanel(CommPanel panel, const std::string& text) override { panels[static_cast<int>(panel)] = text; }

    std::vector<Message> messages;
    int beeps = 0;
    std::string status;
    std::string panels[5];
};

// What the tests look at beneath the link's operations: the writer's flags and the rings.
struct LinkProbe {
    static std::atomic<bool>& dataPermit(SerialLink& link) { return link.dataPermit_; }
    static std::atomic<bool>& synRequest(SerialLink& link) { return link.synRequest_; }
    static std::atomic<bool>& synWithheld(SerialLink& link) { return link.synWithheld_; }
    static std::atomic<std::uint8_t>& lastControl(SerialLink& link) { return link.lastControl_; }
    static ByteRing& transmitRing(SerialLink& link) { return link.transmitRing_; }
    static ByteRing& receiveRing(SerialLink& link) { return link.receiveRing_; }
    // As open() sets it for a port with parity checked (true) or none (false).
    static void markedLine(SerialLink& link, bool marked) { link.lineMarks_.reset(marked); }
};

class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        termios raw{};
        cfmakeraw(&raw);
        char name[256] = {};
        ASSERT_EQ(openpty(&unit_, &hostSide_, name, &raw, nullptr), 0);
        settings.devicePath = name;
    }
    void TearDown() override {
        link.reset();
        ::close(hostSide_);
        ::close(unit_);
    }

    std::vector<std::string> traceLines() {
        std::lock_guard lock(traceMutex_);
        return trace_;
    }
    bool traced(const std::string& text) {
        for (const auto& line : traceLines())
            if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) return true;
        return false;
    }

    // The unit's side of the line.
    void unitSends(std::initializer_list<std::uint8_t> bytes) {
        for (const std::uint8_t b : bytes) ASSERT_EQ(::write(unit_, &b, 1), 1);
    }
    // The next byte the host sent, waiting at most `ms`.
    std::optional<std::uint8_t> unitReceives(int ms = 2000) {
        pollfd p{unit_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return std::nullopt;
        std::uint8_t b = 0;
        if (::read(unit_, &b, 1) != 1) return std::nullopt;
        return b;
    }

    // Forgets whatever the host sent so far.
    void unitDrains() {
        while (unitReceives(50)) {
        }
    }

    // Waits (bounded) until `done` holds, draining posted calls meanwhile.
    template <class Done>
    bool waitFor(Done done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            ui.drain();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    QueuedUiDispatcher ui;
    RecordingView view;
    PortSettings settings;
    std::unique_ptr<SerialLink> link = std::make_unique<SerialLink>(ui, view, [this](const std::string& line) {
        std::lock_guard lock(traceMutex_);
        trace_.push_back(line);
    });

private:
    int unit_ = -1;
    int hostSide_ = -1; // kept open so the line does not hang up while the link reopens it
    std::mutex traceMutex_;
    std::vector<std::string> trace_;
};

} // namespace dorva::testing
