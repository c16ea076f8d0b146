// qx4100-sim: a stand-in QX4100 unit on a pseudo-terminal. The first line it prints is the port
// to connect to; it then answers until it is interrupted.

#include "LineEnd.h"
#include "SimOptions.h"
#include "UnitReplies.h"
#include "UnitSimulator.h"

#include <iostream>
#include <string>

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
    qxsim::LineEnd end;
    if (!qxsim::openLineEnd(end, "qx4100-sim: openpty")) return 1;
    qxsim::stopOnSignals();
    std::cout << end.name << std::endl;
    qxsim::UnitSimulator unit(end.master, *options, std::move(stored));
    unit.run(qxsim::stopRequested);
    close(end.slave);
    close(end.master);
    return 0;
}
