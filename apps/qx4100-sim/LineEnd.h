#pragma once
// The end of a simulated serial line that a program opens as its port: a raw pseudo-terminal, and
// the process around it stopped by SIGINT or SIGTERM. Header-only, for qx4100-sim and the test
// tree's faulty line.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <pty.h>
#include <string>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace qxsim {

struct LineEnd {
    int master = -1; // the simulated side reads and writes here
    int slave = -1;  // the program's side, kept open here too so the line does not hang up between
                     // the program's sessions
    std::string name; // the path the program opens
};

// A raw pseudo-terminal; nothing when it cannot be made (told on stderr after `who`).
inline bool openLineEnd(LineEnd& end, const char* who) {
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&end.master, &end.slave, name, &raw, nullptr) != 0) {
        std::perror(who);
        return false;
    }
    end.name = name;
    return true;
}

inline std::atomic<bool> stopRequested{false};

// SIGINT and SIGTERM set stopRequested; a reader gone is no reason to end. Waits of a fraction of a
// millisecond are kept short: the default timer slack would stretch every one of them.
inline void stopOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { stopRequested.store(true); };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    prctl(PR_SET_TIMERSLACK, 1UL);
}

} // namespace qxsim
