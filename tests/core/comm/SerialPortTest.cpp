#include "core/comm/SerialPort.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace dorva {
namespace {

// A pseudo-terminal whose host side starts cooked, at 9600 baud, as a port left by another program.
class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[256] = {};
        ASSERT_EQ(openpty(&unit_, &keep_, name, nullptr, nullptr), 0);
        termios t{};
        ASSERT_EQ(tcgetattr(keep_, &t), 0);
        cfsetspeed(&t, B9600);
        t.c_lflag |= ECHO | ICANON;
        ASSERT_EQ(tcsetattr(keep_, TCSANOW, &t), 0);
        ASSERT_EQ(tcgetattr(keep_, &before_), 0);
        settings.devicePath = name;
    }
    void TearDown() override {
        close(keep_);
        close(unit_);
    }
    termios current() const {
        termios t{};
        tcgetattr(keep_, &t);
        return t;
    }

    PortSettings settings;
    termios before_{};
    int unit_ = -1, keep_ = -1;
};

TEST_F(SerialPortTest, AppliesTheLinkSettingsAndRestoresThePortsOwnOnClose) {
    // A pseudo-terminal keeps no parity and always eight data bits, so only the speed, the stop
    // bits, the raw mode and the input checks can be seen here.
    struct Case {
        int baud;
        char parity;
        int bits;
        speed_t speed;
        bool checked; // parity checked and damage marked
    };
    const Case cases[] = {{57600, 'E', 8, B57600, true}, {9600, 'O', 7, B9600, true}, {1200, 'N', 8, B1200, false}};
    for (const auto& c : cases) {
        settings.baud = c.baud;
        settings.parity = c.parity;
        settings.dataBits = c.bits;
        SerialPort port;
        ASSERT_TRUE(port.open(settings));
        const termios applied = current();
        EXPECT_EQ(cfgetospeed(&applied), c.speed);
        EXPECT_EQ(applied.c_cflag & CSTOPB, 0u);
        EXPECT_EQ(applied.c_lflag & (ECHO | ICANON), 0u) << "raw";
        const tcflag_t marking = INPCK | PARMRK;
        EXPECT_EQ(applied.c_iflag & marking, c.checked ? marking : 0u) << c.parity;
        // A flagged byte is neither dropped nor passed as good, and a break is no interrupt.
        EXPECT_EQ(applied.c_iflag & (IGNPAR | ISTRIP | IGNBRK | BRKINT), 0u) << c.parity;
        port.close();
        const termios restored = current();
        EXPECT_EQ(cfgetospeed(&restored), cfgetospeed(&before_));
        EXPECT_EQ(restored.c_lflag, before_.c_lflag);
        EXPECT_EQ(restored.c_cflag, before_.c_cflag);
        EXPECT_EQ(restored.c_iflag, before_.c_iflag);
    }
}

TEST_F(SerialPortTest, RefusesWhatItCannotApply) {
    struct Case {
        const char* path;
        int baud, bits;
    };
    const Case cases[] = {{nullptr, 12345, 8}, {nullptr, 57600, 6}, {"/dev/null", 57600, 8}, {"/nonexistent", 57600, 8}};
    for (const auto& c : cases) {
        PortSettings s = settings;
        if (c.path) s.devicePath = c.path;
        s.baud = c.baud;
        s.dataBits = c.bits;
        SerialPort port;
        std::string error;
        EXPECT_FALSE(port.open(s, &error)) << s.devicePath << ' ' << c.baud << ' ' << c.bits;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(port.isOpen());
    }
}

TEST_F(SerialPortTest, MovesBytesBothWays) {
    SerialPort port;
    ASSERT_TRUE(port.open(settings));
    EXPECT_EQ(port.writeByte(0xFF), 1);
    std::uint8_t b = 0;
    ASSERT_EQ(read(unit_, &b, 1), 1);
    EXPECT_EQ(b, 0xFF);
    std::uint8_t buffer[8];
    EXPECT_EQ(port.readAvailable(buffer, sizeof buffer), 0) << "nothing has arrived";
    const std::uint8_t sent[] = {0x00, 0x11, 0x13, 0x7F};
    ASSERT_EQ(write(unit_, sent, sizeof sent), 4);
    long got = 0;
    for (int i = 0; i < 100 && got < 4; ++i) {
        const long n = port.readAvailable(buffer + got, sizeof buffer - got);
        ASSERT_GE(n, 0);
        got += n;
        usleep(1000);
    }
    ASSERT_EQ(got, 4);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 4), std::vector<std::uint8_t>(sent, sent + 4));
}

TEST_F(SerialPortTest, AsksTheDeviceToClearDtrAndRts) {
    // A pseudo-terminal has no modem lines and refuses; what can be seen is that the request is made.
    SerialPort port;
    EXPECT_FALSE(port.modemLinesRequested());
    ASSERT_TRUE(port.open(settings));
    EXPECT_TRUE(port.modemLinesRequested());
    EXPECT_TRUE(port.isOpen()) << "a refused request does not stop the opening";
}

} // namespace
} // namespace dorva
