/*
 * Spawns the simulator binary with the given options and its standard output on a pipe, then reads
 * the first line it prints as the port name. The destructor stops the child and closes the pipe.
 * If the spawn fails, pid_ is -1 and the port stays empty, which callers treat as a failed start.
 */
#include "SimProcess.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace dorva::e2e {

SimProcess::SimProcess(const std::vector<std::string>& options) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and the child closes its copy of
    // the read end.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> args{QX4100_SIM_PATH};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, QX4100_SIM_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's write end lets read return 0 once the child exits, which ends the wait
    // early.
    close(pipeFds[1]);
    output_ = pipeFds[0];
    if (spawned != 0) {
        pid_ = -1;
        return;
    }
    // The first line names the port; give the simulator a few seconds to print it.
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{output_, POLLIN, 0};
        // Polling in 100 ms steps keeps the five-second deadline checked while nothing arrives.
        if (poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        if (read(output_, &c, 1) != 1) break;
        // The port is set only on a whole line; with no newline in time it stays empty.
        if (c == '\n') {
            port_ = line;
            break;
        }
        line.push_back(c);
    }
}

SimProcess::~SimProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        bool ended = false;
        // Waits up to 300 times 10 ms, about three seconds, for the child to exit on SIGTERM.
        // After that it sends SIGKILL, and the blocking waitpid reaps the child.
        for (int i = 0; i < 300 && !ended; ++i) {
            ended = waitpid(pid_, &status, WNOHANG) == pid_;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    if (output_ >= 0) close(output_);
}

} // namespace dorva::e2e
