#pragma once
// The soak's processes: started with their output in files (or the first line read from a pipe),
// waited for against a deadline, stopped by signal, and the processes that hold a path open.

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace soak {

class ChildProcess {
public:
    // `stdoutPath` empty: stdout is a pipe whose first line firstLine() reads.
    ChildProcess(const std::vector<std::string>& args, const std::string& stdoutPath, const std::string& stderrPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The first line of a piped stdout, within `limit`; empty if none came.
    std::string firstLine(std::chrono::milliseconds limit);
    // Waits until the process has ended or `deadline` has passed; true when it ended.
    bool waitUntil(std::chrono::steady_clock::time_point deadline);
    int exitCode() const { return exitCode_; } // -1 when it did not end by itself
    // SIGTERM, then SIGKILL if it has not ended within `grace`.
    void stop(std::chrono::milliseconds grace = std::chrono::seconds(3));
    void kill();

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
};

// The processes, other than `except`, that have `path` open.
std::vector<pid_t> holdersOf(const std::string& path, pid_t except);

} // namespace soak
