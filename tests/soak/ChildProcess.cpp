/*
 * Starts a child process with posix_spawn, sending stdout either to a file or to a close-on-exec
 * pipe, and stderr to a file when a path is given. The parent can then read the first piped line,
 * wait for the child against a deadline, end it with SIGTERM followed by SIGKILL, and reap it.
 * pid_ and ended_ guard stop and kill, so calling them on a process that never started or has
 * already ended does nothing. The destructor stops a child that is still running. holdersOf scans
 * /proc for processes that have a given path open.
 */
#include "ChildProcess.h"

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace soak {

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::string& stdoutPath,
                           const std::string& stderrPath) {
    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath.empty()) {
        // O_CLOEXEC keeps the pipe ends out of the child. Only the copy that dup2 makes on stdout
        // stays open there.
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    if (!stderrPath.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    // Copied because argv needs non-const char pointers.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // posix_spawn does not search PATH, so args[0] must be a path. On failure pid_ is -1 and
    // started() is false.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes the write end, so reads see end of file once the child closes stdout.
    if (fds[1] >= 0) close(fds[1]);
    pipe_ = fds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !ended_) stop();
    if (pipe_ >= 0) close(pipe_);
}

std::string ChildProcess::firstLine(std::chrono::milliseconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (pipe_ >= 0 && std::chrono::steady_clock::now() < end) {
        pollfd p{pipe_, POLLIN, 0};
        // Polls 50 ms at a time so the deadline is checked between waits.
        if (poll(&p, 1, 50) <= 0) continue;
        char c = 0;
        // Reads one byte at a time so nothing past the newline is taken from the pipe. End of file
        // or an error ends the loop.
        if (read(pipe_, &c, 1) != 1) break;
        if (c == '\n') return line;
        line.push_back(c);
    }
    // Text without a newline before the deadline or end of file is discarded.
    return {};
}

bool ChildProcess::waitUntil(std::chrono::steady_clock::time_point deadline) {
    while (pid_ > 0 && !ended_) {
        int status = 0;
        // WNOHANG returns the pid only once the child has ended. Otherwise the loop sleeps 10 ms
        // and checks again.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ended_;
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGTERM);
    // A child that ignores SIGTERM for `grace` is killed.
    if (!waitUntil(std::chrono::steady_clock::now() + grace)) kill();
}

void ChildProcess::kill() {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    // The blocking waitpid reaps the child, so no zombie remains.
    waitpid(pid_, &status, 0);
    ended_ = true;
    exitCode_ = -1;
}

std::vector<pid_t> holdersOf(const std::string& path, pid_t except) {
    std::vector<pid_t> holders;
    DIR* proc = opendir("/proc");
    if (!proc) return holders;
    while (const dirent* entry = readdir(proc)) {
        const std::string name = entry->d_name;
        // Only entries made of digits are processes.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        if (pid == except) continue;
        const std::string fdDir = "/proc/" + name + "/fd";
        DIR* fds = opendir(fdDir.c_str());
        if (!fds) continue; // another user's process, or gone
        while (const dirent* fd = readdir(fds)) {
            char target[512];
            const std::string link = fdDir + "/" + fd->d_name;
            // readlink adds no terminator, so only n bytes are compared. Targets longer than 511
            // bytes are cut short and do not match.
            const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
            if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == path) {
                holders.push_back(pid);
                // One match is enough to list a process.
                break;
            }
        }
        closedir(fds);
    }
    closedir(proc);
    return holders;
}

} // namespace soak
