#pragma once
// qx4100-sim run as a child process: its port from the first line it prints; stopped (bounded)
// when the object goes.

#include <string>
#include <sys/types.h>
#include <vector>

namespace dorva::e2e {

class SimProcess {
public:
    explicit SimProcess(const std::vector<std::string>& options);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Empty when the simulator did not start.
    const std::string& port() const { return port_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string port_;
};

} // namespace dorva::e2e
