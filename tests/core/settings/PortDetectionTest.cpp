/*
 * Tests serial port detection against pseudo-terminals, so no serial hardware is needed. Each
 * fixture test gets its own temporary folder that stands as the device folder, filled with
 * symbolic links to terminals or with plain files, and the extra-ports environment variable is
 * cleared before and after. detectPorts combines scanned device names with extra ports from
 * settings and the environment, and keeps only those that open as terminals. The tests cover
 * order, repeats, the scan limit and permission refusals, plus the helpers that split the port
 * list and word the advice.
 */
#include "core/comm/settings/MemorySettingsStore.h"
#include "core/comm/settings/PortDetection.h"
#include "core/comm/settings/SerialLists.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dorva {
namespace {

namespace fs = std::filesystem;

// A pseudo-terminal whose device side stands in for a serial port.
class PseudoTerminal {
public:
    PseudoTerminal() {
        char name[256] = {};
        // openpty fills in the device-side path; if it fails, the path stays empty and SetUp's
        // assertion fails.
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) == 0) path_ = name;
    }
    ~PseudoTerminal() {
        // Both descriptors stay open for the object's life, so the device path remains usable.
        // Copying is disabled, so each descriptor is closed once.
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    const std::string& path() const { return path_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

class PortDetection : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name includes the process id and test name, so parallel runs and separate
        // tests do not share it; any leftover from an earlier run is removed first.
        folder_ = fs::path(testing::TempDir()) / ("ports-" + std::to_string(::getpid()) + "-" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        ASSERT_FALSE(pty_.path().empty());
        ::unsetenv(kExtraPortsVariable);
    }
    // The variable is cleared again so a value set by one test cannot reach the next.
    void TearDown() override {
        ::unsetenv(kExtraPortsVariable);
        fs::remove_all(folder_);
    }
    // Returns the link's full path, the form detectPorts reports.
    std::string link(const std::string& name, const std::string& target) {
        fs::create_symlink(target, folder_ / name);
        return (folder_ / name).string();
    }
    std::string regularFile(const std::string& name) {
        std::ofstream(folder_ / name) << "no port";
        return (folder_ / name).string();
    }

    fs::path folder_;
    PseudoTerminal pty_;
};

TEST_F(PortDetection, OffersAPseudoTerminalNamedInTheEnvironment) {
    ::setenv(kExtraPortsVariable, (" " + pty_.path() + " :").c_str(), 1);
    // Surrounding spaces and the empty entry after the trailing colon are ignored, leaving just
    // the pseudo-terminal.
    PortSources sources = portSourcesFrom(MemorySettingsStore{});
    sources.deviceFolder = folder_.string();
    EXPECT_EQ(detectPorts(sources), std::vector<std::string>{pty_.path()});
}

TEST_F(PortDetection, KeepsOnlyTerminalsThatOpenAndListsEachOnce) {
    PseudoTerminal other;
    MemorySettingsStore store;
    // Settings list a terminal, a regular file and a missing path; the environment adds two
    // terminals, one of them a repeat, and /dev/null.
    store.setValue(kKeyExtraPorts, other.path() + ":" + regularFile("notes") + ":/dev/nonexistent-port");
    ::setenv(kExtraPortsVariable, (pty_.path() + ":" + other.path() + ":/dev/null").c_str(), 1);
    PortSources sources = portSourcesFrom(store);
    sources.deviceFolder = folder_.string();
    // Only the two terminals remain, each once, with the settings entry ahead of the
    // environment's.
    EXPECT_EQ(detectPorts(sources), (std::vector<std::string>{other.path(), pty_.path()}));
}

TEST_F(PortDetection, ScansTheDeviceFolderInNaturalOrder) {
    PseudoTerminal second, third;
    // Expected order is ttyS, then ttyUSB, then ttyACM, and by numeric value within a prefix, so
    // ttyS2 precedes ttyS10. Two links to one terminal are both listed, because paths are compared
    // rather than targets.
    const auto acm = link("ttyACM0", third.path());
    const auto s10 = link("ttyS10", pty_.path());
    const auto s2 = link("ttyS2", second.path());
    const auto usb = link("ttyUSB1", second.path());
    link("ttyUSBx", pty_.path());    // not a serial device name
    link("tty7", pty_.path());       // a console, not a serial port
    regularFile("ttyS5");            // the name fits but it is no device
    link("ttyS6", "/dev/nonexistent-port");
    PortSources sources;
    sources.deviceFolder = folder_.string();
    EXPECT_EQ(detectPorts(sources), (std::vector<std::string>{s2, s10, usb, acm}));
}

TEST_F(PortDetection, ListsAtMostTwentyScannedDevicesButEveryExtraPort) {
    // 25 links with scannable names, more than the limit, all to the same terminal.
    for (int n = 0; n < 25; ++n) link("ttyS" + std::to_string(n), pty_.path());
    PseudoTerminal extra;
    PortSources sources;
    sources.deviceFolder = folder_.string();
    sources.extraEnvironment = extra.path();
    const auto ports = detectPorts(sources);
    // Scanned ports are cut to kMaxScannedPorts, lowest numbers first, and the extra port is still
    // added after them.
    ASSERT_EQ(ports.size(), kMaxScannedPorts + 1);
    EXPECT_EQ(ports[19], (folder_ / "ttyS19").string());
    EXPECT_EQ(ports.back(), extra.path());
}

// A port the user may not open is not offered; the advice names the group that owns the device.
TEST_F(PortDetection, PortsRefusedForPermissionAreNamedWithTheirGroup) {
    // No refused ports give no advice. Otherwise the advice names each path in parentheses and its
    // owning group, here root for /dev/null.
    EXPECT_EQ(permissionAdvice({}), "");
    const std::string advice = permissionAdvice({"/dev/null"});
    EXPECT_NE(advice.find("(/dev/null)"), std::string::npos) << advice;
    EXPECT_NE(advice.find("grupo \"root\""), std::string::npos) << advice;
    EXPECT_NE(advice.find("volver a iniciar la sesión"), std::string::npos) << advice;

    PortSources sources;
    sources.deviceFolder = folder_.string();
    sources.extraEnvironment = pty_.path();
    EXPECT_TRUE(permissionDeniedPorts(sources).empty()) << "an open port is not refused";
    // The superuser can open a device with mode 0, so the refusal part cannot run as root.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser opens every device";
    // With every permission removed, the terminal is no longer detected and is listed by
    // permissionDeniedPorts instead.
    ASSERT_EQ(::chmod(pty_.path().c_str(), 0), 0);
    EXPECT_TRUE(detectPorts(sources).empty());
    EXPECT_EQ(permissionDeniedPorts(sources), std::vector<std::string>{pty_.path()});
}

TEST(PortNames, SplitsTheColonListAndCompletesBareNames) {
    struct Case {
        std::string list;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"::", {}},
        {"/dev/pts/3", {"/dev/pts/3"}},
        {" /dev/pts/3 : ttyUSB5 ", {"/dev/pts/3", "/dev/ttyUSB5"}},
        {"pts/4:", {"/dev/pts/4"}},
    };
    // Spaces are trimmed and empty entries dropped; an entry not starting with / gets the folder
    // prepended, so ttyUSB5 becomes /dev/ttyUSB5 and pts/4 becomes /dev/pts/4.
    for (const auto& c : cases) EXPECT_EQ(extraPortNames(c.list, "/dev"), c.expected) << c.list;
}

TEST(PortNames, MissingFolderGivesNoPort) {
    PortSources sources;
    sources.deviceFolder = "/nonexistent-folder-for-ports";
    // A missing folder yields no ports, and portOpens is false both for a missing path and for a
    // device that is not a terminal.
    EXPECT_TRUE(detectPorts(sources).empty());
    EXPECT_FALSE(portOpens("/nonexistent-folder-for-ports/ttyS0"));
    EXPECT_FALSE(portOpens("/dev/null")) << "a device that is no terminal";
}

} // namespace
} // namespace dorva
