// faulty-line: a serial line with faults between two pseudo-terminals. It opens the device named by
// --device (for example qx4100-sim's port), creates a pseudo-terminal for the other end, prints that
// one's path on its first line and carries bytes both ways, with the faults given as chances per
// byte, until it is interrupted. Then it writes what it did to --log and a summary on stderr.

#include "LineFaults.h"
#include "qx4100-sim/LineEnd.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using namespace faultyline;

namespace {

// Direction indices: 0 carries what is written on the new pseudo-terminal towards the device, 1
// what the device writes back; they index Settings::rates, the from/to arrays and kDirectionNames.
constexpr int kToDevice = 0;
constexpr int kToHost = 1;
// These names serve both as option suffixes ("--drop-to-host") and in the summary on stderr.
const char* const kDirectionNames[] = {"to-device", "to-host"};

// Printed to stdout with exit 0 for --help, or after the error on stderr with exit 2.
const char* kHelp =
    "faulty-line --device PATH [options]: a faulty serial line between PATH and a new pseudo-terminal,\n"
    "whose path is the first line printed. Chances are per byte, 0 to 1; each fault option also exists\n"
    "for one direction only, with the suffix -to-device or -to-host (e.g. --flip-to-host 0.001).\n"
    "  --seed N             the generator's seed (1)\n"
    "  --flip R             one bit of the byte flipped\n"
    "  --drop R             the byte lost\n"
    "  --dup R              the byte arrives twice\n"
    "  --noise R            a burst of random bytes follows the byte\n"
    "  --delay R            the byte, and those behind it, held back\n"
    "  --cut R              the line cut (both ways) for a while, starting with this byte\n"
    "  --cut-for-good R     the line cut for good, starting with this byte\n"
    "  --noise-length N     a burst holds 1 to N bytes (8)\n"
    "  --delay-ms N         a delay lasts 1 to N ms (200)\n"
    "  --cut-ms N           a cut lasts 1 to N ms (3000)\n"
    "  --cut-at N           the line is cut at the Nth byte, both directions counted\n"
    "  --cut-at-ms N        ... for N ms (0, the default: for good)\n"
    "  --log FILE           every fault met, one per line, written at the end\n";

// The whole text must be a number within [low, high]: "0.5x" fails on *end, overflow on errno, and
// the negated range test also rejects NaN. The empty check is needed because strtod leaves end on
// the terminating '\0' of an empty string.
bool parseNumber(const std::string& text, double& out, double low, double high) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !(value >= low && value <= high)) return false;
    out = value;
    return true;
}

// Every option but --help takes a value. Returns false with an empty error for help and a set
// error otherwise; succeeds only once --device is given.
bool parseArguments(int argc, char** argv, Settings& settings, std::string& device, std::string& logFile,
                    std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            error.clear();
            return false;
        }
        // A missing value is reported before the option is checked, so even an unknown last option
        // reads as a missing value.
        if (i + 1 >= argc) {
            error = "falta el valor de " + option;
            return false;
        }
        const std::string value = argv[++i];
        double number = 0;
        // Also demands a whole number: "2.5" is in range but 2.5 != 2 after truncation to long, so
        // it fails.
        auto whole = [&](double low, double high) {
            return parseNumber(value, number, low, high) && number == static_cast<double>(static_cast<long>(number));
        };
        bool ok = true;
        bool known = true;
        if (option == "--device")
            device = value;
        else if (option == "--log")
            logFile = value;
        else if (option == "--seed") {
            // Base 10, and the whole text must be consumed.
            char* end = nullptr;
            settings.seed = std::strtoull(value.c_str(), &end, 10);
            ok = !value.empty() && *end == '\0';
        } else if (option == "--noise-length") {
            // The setting is written even when ok is false, but then parsing returns false and
            // main exits.
            ok = whole(1, 4096);
            settings.noiseLength = static_cast<int>(number);
        } else if (option == "--delay-ms" || option == "--cut-ms" || option == "--cut-at-ms") {
            // Only --cut-at-ms may be 0, meaning a cut for good; every one is capped at an hour.
            ok = whole(option == "--cut-at-ms" ? 0 : 1, 3600000);
            const std::chrono::milliseconds ms(static_cast<long>(number));
            (option == "--delay-ms" ? settings.delayMax
             : option == "--cut-ms" ? settings.cutMax
                                    : settings.cutAtLength) = ms;
        } else if (option == "--cut-at") {
            // From 1: the default 0 means no cut at a set byte.
            ok = whole(1, 1e15);
            settings.cutAt = static_cast<long>(number);
        } else {
            // A fault option is "--<faultName>" for both directions (d = -1) or with a direction
            // suffix. For example, "--flip-to-host 0.001" matches Flip with d = 1 and sets only
            // rates[1].
            known = false;
            for (std::size_t f = 0; f < kFaultCount && !known; ++f) {
                const std::string name = std::string("--") + faultName(static_cast<Fault>(f));
                for (int d = -1; d < 2 && !known; ++d) {
                    if (option != (d < 0 ? name : name + "-" + kDirectionNames[d])) continue;
                    known = true;
                    ok = parseNumber(value, number, 0, 1);
                    // Each matching option overwrites, so the last one given for a direction wins,
                    // whether general or suffixed.
                    for (int target : {kToDevice, kToHost})
                        if (d < 0 || d == target) settings.rates[target].perByte[f] = number;
                }
            }
        }
        if (!known) {
            error = "opción desconocida: " + option;
            return false;
        }
        if (!ok) {
            error = "valor no válido para " + option + ": " + value;
            return false;
        }
    }
    // Every earlier error returned at once, so error is still empty here unless the device is
    // missing.
    if (device.empty()) error = "falta --device";
    return error.empty();
}

// Raw mode keeps the device's terminal driver from echoing, translating line ends or acting on
// control bytes. A descriptor that is not a terminal fails tcgetattr and is left as it is.
void makeRaw(int fd) {
    termios raw{};
    if (tcgetattr(fd, &raw) != 0) return;
    cfmakeraw(&raw);
    tcsetattr(fd, TCSANOW, &raw);
}

// Writes all of `bytes`, waiting a little for room; what finds no room is lost, as on a line whose
// other end does not read.
void deliver(int fd, const std::vector<std::uint8_t>& bytes) {
    // At most 50 writes. Each one that takes nothing waits up to 10 ms for room, so a stalled end
    // holds the loop about half a second at most. Bytes still unsent are dropped without being
    // counted as a fault.
    std::size_t sent = 0;
    for (int attempt = 0; sent < bytes.size() && attempt < 50; ++attempt) {
        const ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, 10);
    }
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    std::string device, logFile, error;
    if (!parseArguments(argc, argv, settings, device, logFile, error)) {
        if (error.empty()) {
            std::cout << kHelp;
            return 0;
        }
        std::cerr << "faulty-line: " << error << "\n" << kHelp;
        return 2;
    }
    // Non-blocking so a single loop serves both ends; O_NOCTTY so the device does not become this
    // process's controlling terminal.
    const int deviceFd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (deviceFd < 0) {
        std::cerr << "faulty-line: no se puede abrir " << device << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    makeRaw(deviceFd);
    qxsim::LineEnd end;
    if (!qxsim::openLineEnd(end, "faulty-line: openpty")) return 1;
    const int master = end.master;
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(end.slave, F_SETFD, FD_CLOEXEC);
    qxsim::stopOnSignals();
    // std::endl flushes, so a parent waiting on the first line gets the path at once.
    std::cout << end.name << std::endl;

    LineFaults line(settings);
    const int from[] = {master, deviceFd}; // indexed by direction
    const int to[] = {deviceFd, master};
    std::uint8_t chunk[256];
    // Polls until the next queued byte falls due, but never longer than 100 ms, so a stop request
    // is seen promptly. ceil keeps poll from waking just before a byte is due and spinning; an
    // overdue byte gives 0.
    while (!qxsim::stopRequested.load()) {
        auto now = Clock::now();
        int timeout = 100;
        Clock::time_point when;
        if (line.nextDue(when))
            timeout =
                static_cast<int>(std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(when - now).count()));
        pollfd p[2] = {{from[kToDevice], POLLIN, 0}, {from[kToHost], POLLIN, 0}};
        const int ready = poll(p, 2, std::min(timeout, 100));
        // Taken again after poll, so read bytes carry their arrival time and due() sees the
        // present.
        now = Clock::now();
        bool hungUp = false;
        for (int d : {kToDevice, kToHost}) {
            // POLLHUP and POLLERR are included so that a closed end is read and reported through n
            // <= 0.
            if (ready <= 0 || !(p[d].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(from[d], chunk, sizeof chunk);
            if (n <= 0) hungUp = true;
            for (ssize_t i = 0; i < n; ++i)
                line.take(d, chunk[i], now);
        }
        // Delivery follows the reads, so a byte that meets no delay leaves in the same pass.
        for (int d : {kToDevice, kToHost}) {
            const auto bytes = line.due(d, now);
            if (!bytes.empty()) deliver(to[d], bytes);
        }
        // An end that is not open reports itself at once: do not spin on it.
        if (hungUp) usleep(10000);
    }

    // The log is written only here, after the loop ends on a stop request, with events in the
    // order they were met.
    if (!logFile.empty()) {
        std::ofstream log(logFile);
        for (const auto& event : line.events())
            log << event << '\n';
    }
    // One line per direction, "faulty-line to-device: N bytes, <fault> <count>...". soak-run adds
    // up the numbers after each ": " to learn the bytes a transfer carried.
    for (int d : {kToDevice, kToHost}) {
        const Direction& dir = line.direction(d);
        std::cerr << "faulty-line " << kDirectionNames[d] << ": " << dir.index << " bytes";
        for (std::size_t f = 0; f < kFaultCount; ++f)
            if (dir.counts[f] > 0) std::cerr << ", " << faultName(static_cast<Fault>(f)) << " " << dir.counts[f];
        std::cerr << '\n';
    }
    close(end.slave);
    close(master);
    close(deviceFd);
    return 0;
}
