#include "core/fileformat/FileAccess.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace dorva {
namespace {

// Temporary files are named ".<start of the target's name>.dorva-XXXXXX"; only names of this shape
// are ever removed. The target's name is cut so that the temporary name fits the file system's
// limit even beside a target whose own name nearly reaches it.
constexpr std::string_view kTemporaryMark = ".dorva-";
constexpr std::size_t kTemporaryRandom = 6;
constexpr std::size_t kTemporaryNameStart = 32;
constexpr std::time_t kStaleAfterSeconds = 24 * 60 * 60;
constexpr int kMaxLinkHops = 40;

std::string problemOf(int code) {
    switch (code) {
    case ENOENT: return "No existe";
    case EACCES:
    case EPERM: return "Sin permiso de acceso";
    case EISDIR: return kProblemFolder;
    case ELOOP: return "Demasiados enlaces simbólicos";
    case ENOSPC: return kProblemDiskFull;
    case EDQUOT: return "Se superó la cuota de disco";
    case EROFS: return "El sistema de archivos es de solo lectura";
    case ENAMETOOLONG: return "El nombre del archivo es demasiado largo";
    default: return std::strerror(code);
    }
}

void setProblem(std::string* out, std::string text) {
    if (out) *out = std::move(text);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string baseOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path a chain of symbolic links at `path` ends in (the path itself when it is no link), so
// that a save replaces the linked file instead of turning the link into a file.
std::string followLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0) return current;
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
    return current; // a loop: stat() reports it
}

// Why the file at `resolved` (links already followed) must not be replaced; empty when it may.
std::string replaceProblem(const std::string& resolved) {
    struct stat st {};
    if (::stat(resolved.c_str(), &st) != 0) return errno == ENOENT ? std::string() : problemOf(errno);
    if (S_ISDIR(st.st_mode)) return kProblemFolder;
    if (!S_ISREG(st.st_mode)) return kProblemNotRegular;
    // Mode bits first: the superuser may write anything, but a file marked read-only stays so.
    if ((st.st_mode & 0222) == 0 || ::access(resolved.c_str(), W_OK) != 0) return kProblemReadOnly;
    return {};
}

bool isOwnTemporaryName(std::string_view name) {
    if (name.size() < kTemporaryMark.size() + kTemporaryRandom || name.front() != '.') return false;
    return name.substr(name.size() - kTemporaryRandom - kTemporaryMark.size(), kTemporaryMark.size()) == kTemporaryMark;
}

// Temporary files a save killed half-way left behind, once they are surely no save's any more.
void removeStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOwnTemporaryName(entry->d_name)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > kStaleAfterSeconds)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

int makeTemporary(const std::string& resolved, std::string& temp) {
    temp = folderOf(resolved) + "/." + baseOf(resolved).substr(0, kTemporaryNameStart) + std::string(kTemporaryMark) +
           std::string(kTemporaryRandom, 'X');
    return ::mkstemp(temp.data());
}

// The system error every write of file contents fails with, when a test has set one.
std::atomic<int> simulatedWriteError{0};

ssize_t writeSome(int fd, const char* data, std::size_t size) {
    if (const int code = simulatedWriteError.load(); code != 0) {
        errno = code;
        return -1;
    }
    return ::write(fd, data, size);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = writeSome(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename lives in the folder: syncing it is what makes the rename survive a power cut.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string tooLargeProblem(std::size_t maxBytes) {
    const bool mebibytes = maxBytes >= (std::size_t{1} << 20) && maxBytes % (std::size_t{1} << 20) == 0;
    return "El archivo supera el tamaño máximo de " +
           (mebibytes ? std::to_string(maxBytes >> 20) + " MiB" : std::to_string(maxBytes) + " bytes");
}

std::optional<std::string> loadFileBytes(const std::string& path, std::size_t maxBytes, std::string* problem) {
    // Looked at before opening: opening a device or a pipe may block or have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        setProblem(problem, problemOf(errno));
        return std::nullopt;
    }
    auto refusal = [&](const struct stat& s) -> std::optional<std::string> {
        if (S_ISDIR(s.st_mode)) return kProblemFolder;
        if (!S_ISREG(s.st_mode)) return kProblemNotRegular;
        if (static_cast<unsigned long long>(s.st_size) > maxBytes) return tooLargeProblem(maxBytes);
        return std::nullopt;
    };
    if (const auto why = refusal(st)) {
        setProblem(problem, *why);
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        setProblem(problem, problemOf(errno));
        return std::nullopt;
    }
    // The name may have been swapped for something else since: what was opened is what counts.
    if (::fstat(fd, &st) != 0 || refusal(st)) {
        setProblem(problem, refusal(st).value_or(problemOf(errno)));
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A file that grew past the limit since it was looked at is refused as well.
        const bool tooLarge = n > 0 && bytes.size() + static_cast<std::size_t>(n) > maxBytes;
        if (n < 0 || tooLarge) {
            setProblem(problem, tooLarge ? tooLargeProblem(maxBytes) : problemOf(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool checkReplaceable(const std::string& path, std::string* problem) {
    const std::string resolved = followLinks(path);
    if (std::string why = replaceProblem(resolved); !why.empty()) {
        setProblem(problem, std::move(why));
        return false;
    }
    std::string temp;
    const int fd = makeTemporary(resolved, temp);
    if (fd < 0) {
        setProblem(problem, problemOf(errno));
        return false;
    }
    ::close(fd);
    ::unlink(temp.c_str());
    return true;
}

bool saveBytesAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    // The cause in the user's words ("El disco está lleno", ...), whichever step met it.
    auto fail = [&](int code) {
        if (error) *error = problemOf(code);
        return false;
    };
    const std::string resolved = followLinks(path);
    if (std::string why = replaceProblem(resolved); !why.empty()) {
        if (error) *error = std::move(why);
        return false;
    }
    const std::string folder = folderOf(resolved);
    removeStaleTemporaries(folder);
    std::string temp;
    const int fd = makeTemporary(resolved, temp);
    if (fd < 0) return fail(errno);

    // The replacement keeps the owner, group and permissions of the file it replaces (a save run by
    // the superuser must not take the file away from its owner); a new file gets the usual ones.
    // The owner goes first: changing it clears set-id bits that the mode then puts back.
    struct stat st {};
    if (::stat(resolved.c_str(), &st) == 0) {
        const bool otherOwner = st.st_uid != ::geteuid() || st.st_gid != ::getegid();
        if (otherOwner && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Only the superuser may give a file away: anyone else's replacement is theirs, as a new file is.
        }
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        ::fchmod(fd, 0644);
    }

    if (!writeAll(fd, bytes)) {
        const int code = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(code);
    }
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        ::unlink(temp.c_str());
        return fail(synced != 0 ? synced : closed);
    }
    if (::rename(temp.c_str(), resolved.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return fail(code);
    }
    syncFolder(folder);
    return true;
}

void simulateWriteFailure(int code) { simulatedWriteError = code; }

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace dorva
