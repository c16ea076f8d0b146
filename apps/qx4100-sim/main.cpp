// qx4100-sim: a stand-in QX4100 unit on a pseudo-terminal. The first line it prints is the port
// to connect to; it then answers until it is interrupted.

#include "SimOptions.h"
#include "UnitReplies.h"
#include "UnitSimulator.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
std::atomic<bool> stopRequested{false};
void onSignal(int) { stopRequested.store(true); }
} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << "qx4100-sim " << DORVA_VERSION << '\n';
        return 0;
    }
    bool helpWanted = false;
    std::string error;
    const auto options = qxsim::parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), helpWanted, error);
    if (helpWanted) {
        std::cout << qxsim::SimOptions::help();
        return 0;
    }
    if (!options) {
        std::cerr << "qx4100-sim: " << error << " (qx4100-sim --help)\n";
        return 2;
    }
    auto stored = qxsim::initialConfiguration(*options, error);
    if (!error.empty()) {
        std::cerr << "qx4100-sim: " << error << '\n';
        return 2;
    }
    int master = -1, slave = -1;
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
        std::perror("qx4100-sim: openpty");
        return 1;
    }
    // The host side stays open here too, so the line does not hang up between the host's sessions.
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // The line's pacing waits a fraction of a millisecond per character; the default timer slack
    // would stretch every one of them.
    prctl(PR_SET_TIMERSLACK, 1UL);
    std::cout << name << std::endl;
    qxsim::UnitSimulator unit(master, *options, std::move(stored));
    unit.run(stopRequested);
    close(slave);
    close(master);
    return 0;
}
