#include "core/comm/SerialPort.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace dorva {
namespace {

// A write that cannot leave within this time is reported as not sent rather than hanging the link.
constexpr int kWriteWaitMs = 1000;

bool speedOf(int baud, speed_t& speed) {
    switch (baud) {
    case 1200: speed = B1200; return true;
    case 2400: speed = B2400; return true;
    case 4800: speed = B4800; return true;
    case 9600: speed = B9600; return true;
    case 19200: speed = B19200; return true;
    case 38400: speed = B38400; return true;
    case 57600: speed = B57600; return true;
    case 115200: speed = B115200; return true;
    default: return false;
    }
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Why a device did not open, as the user can act on it.
std::string openProblem(int code) {
    switch (code) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return "no existe el dispositivo";
    case EACCES:
    case EPERM: return "sin permiso para usar el dispositivo";
    case EBUSY: return "el puerto está en uso por otro programa";
    default: return std::strerror(code);
    }
}

} // namespace

SerialPort::~SerialPort() { close(); }

bool SerialPort::open(const PortSettings& settings, std::string* error) {
    if (isOpen()) close();
    speed_t speed{};
    if (!speedOf(settings.baud, speed)) {
        setError(error, "velocidad no admitida: " + std::to_string(settings.baud));
        return false;
    }
    if (settings.dataBits != 7 && settings.dataBits != 8) {
        setError(error, "bits de datos no admitidos: " + std::to_string(settings.dataBits));
        return false;
    }
    const int fd = ::open(settings.devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, openProblem(errno));
        return false;
    }
    termios saved{};
    if (!isatty(fd) || ioctl(fd, TIOCEXCL) != 0 || tcgetattr(fd, &saved) != 0) {
        setError(error, "no es un puerto serie");
        ::close(fd);
        return false;
    }
    termios raw = saved;
    cfmakeraw(&raw);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
    raw.c_cflag |= CREAD | CLOCAL | (settings.dataBits == 7 ? CS7 : CS8);
    switch (settings.parity) {
    case 'E': raw.c_cflag |= PARENB; break;
    case 'O': raw.c_cflag |= PARENB | PARODD; break;
    case 'M': raw.c_cflag |= PARENB | PARODD | CMSPAR; break;
    default: break;
    }
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | PARMRK | IGNPAR | ISTRIP);
    // With parity on, a byte received with a parity or framing error, and a break, reach the link
    // marked (and a data 0xFF doubled) instead of passing as good: ParityMarks undoes this.
    if (parityChecked(settings.parity)) raw.c_iflag |= INPCK | PARMRK;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    cfsetispeed(&raw, speed);
    cfsetospeed(&raw, speed);
    if (tcsetattr(fd, TCSANOW, &raw) != 0) {
        setError(error, openProblem(errno));
        ioctl(fd, TIOCNXCL);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    saved_ = saved;
    const int lines = TIOCM_DTR | TIOCM_RTS;
    modemLinesRequested_ = true;
    modemLinesCleared_ = ioctl(fd, TIOCMBIC, &lines) == 0;
    return true;
}

void SerialPort::close() {
    if (!isOpen()) return;
    tcflush(fd_, TCIFLUSH);
    tcsetattr(fd_, TCSANOW, &saved_);
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

long SerialPort::readAvailable(std::uint8_t* buffer, std::size_t size) {
    if (!isOpen()) return -1;
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return n; // a raw port without a minimum count gives 0 when nothing has arrived
    if (errno == EAGAIN || errno == EINTR) return 0;
    return -1; // hang-up (EIO) or another failure
}

int SerialPort::writeByte(std::uint8_t byte) {
    if (!isOpen()) return -1;
    for (int waited = 0; waited <= kWriteWaitMs; waited += 10) {
        const ssize_t n = ::write(fd_, &byte, 1);
        if (n == 1) return 1;
        if (n < 0 && errno != EAGAIN && errno != EINTR) return -1;
        pollfd p{fd_, POLLOUT, 0};
        poll(&p, 1, 10);
    }
    return 0;
}

} // namespace dorva
