#pragma once
// One transfer of the core against a fresh qx4100-sim: the link, the supervisor, a recording view
// and trace, a temporary folder, and the checks every transfer must pass at its end.

#include "qx4100-sim/SimProcess.h"

#include "core/comm/QueuedUiDispatcher.h"
#include "core/comm/TransferDriver.h"
#include "core/fileformat/ConfigFile.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <mutex>

namespace dorva::e2e {

class RecordingView : public CommView {
public:
    void showMessage(const Message& message) override { messages.push_back(message); }
    void setPanel(CommPanel panel, const std::string& text) override {
        if (panel == CommPanel::Estado) status = text;
        if (panel == CommPanel::Caracteres) { // "Cantidad de caracteres : n"
            const std::string_view count = std::string_view(text).substr(text.rfind(' ') + 1);
            std::from_chars(count.data(), count.data() + count.size(), characters);
        }
    }
    std::vector<Message> messages;
    std::string status;         // the dialog's "Estado" panel
    std::size_t characters = 0; // characters sent or received as the progress panels last showed them
};

class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("e2e-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        view = {};
        std::lock_guard lock(traceMutex);
        trace.clear();
    }
    void TearDown() override {
        // Nothing of the link may be left running, and the port is closed.
        if (link) {
            EXPECT_EQ(link->state(), LinkState::Closed);
            EXPECT_FALSE(link->threadsAlive());
            EXPECT_FALSE(link->port().isOpen());
        }
        supervisor.reset();
        link.reset();
        sim.reset();
        std::filesystem::remove_all(dir);
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // Starts the simulator and the link on its port.
    void startUnit(std::vector<std::string> options, const Variant& variant = Variant::dorva2(),
                   TransferSettings settings = {}) {
        sim = std::make_unique<qxsim::SimProcess>(QX4100_SIM_PATH, options);
        ASSERT_FALSE(sim->port().empty()) << "qx4100-sim did not start";
        link = std::make_unique<SerialLink>(ui, view, [this](const std::string& line) {
            std::lock_guard lock(traceMutex);
            trace.push_back(line);
        });
        settings.port.devicePath = sim->port();
        supervisor = std::make_unique<TransferSupervisor>(*link, variant, settings);
    }

    // Until the link has closed again; the transfer is stopped after `stopAfter`.
    void drive(std::chrono::milliseconds stopAfter = std::chrono::seconds(60), std::function<bool()> stopWanted = {}) {
        EXPECT_TRUE(driveTransfer(*supervisor, ui, DriveLimits{stopAfter, std::chrono::seconds(10)}, stopWanted));
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : view.messages) texts.push_back(m.text);
        return texts;
    }
    bool traced(const std::string& text) {
        std::lock_guard lock(traceMutex);
        for (const auto& line : trace)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    QueuedUiDispatcher ui;
    RecordingView view;
    std::mutex traceMutex;
    std::vector<std::string> trace;
    std::unique_ptr<qxsim::SimProcess> sim;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<TransferSupervisor> supervisor;
};

} // namespace dorva::e2e
