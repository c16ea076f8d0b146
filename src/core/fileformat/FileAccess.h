#pragma once
// Files taken from and written to disk on the engineer's behalf: only regular files are read, and
// only up to a size that fits their kind; a file is replaced only whole (temporary file in the same
// folder, renamed over the target, folder synced), never through a device, a pipe or a read-only
// file.

#include <cstddef>
#include <optional>
#include <string>

namespace dorva {

// A real configuration is some tens of kilobytes, a unit's records some megabytes.
inline constexpr std::size_t kMaxConfigurationBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxRecordsBytes = std::size_t{64} << 20;

// The bytes of the regular file at `path` (symbolic links followed) when it holds at most `maxBytes`;
// otherwise nothing, and `problem` says why in the user's words ("Es una carpeta", ...).
std::optional<std::string> loadFileBytes(const std::string& path, std::size_t maxBytes, std::string* problem = nullptr);

// Whether `path` may be replaced: it does not exist yet, or it is a regular file (through any
// symbolic links) that is not read-only, and a temporary file can be made beside it. Nothing is
// left behind and the target is not touched. Otherwise `problem` says why.
bool checkReplaceable(const std::string& path, std::string* problem = nullptr);

// Replaces the file at `path` (or the file a symbolic link there points to) by `bytes`: written to a
// temporary file in the same folder, synced, renamed over the target, then the folder synced, so a
// failure or a power cut leaves the old file whole. The replaced file's owner, group and permissions
// are kept.
// Temporary files of this naming left by an interrupted save more than a day ago are removed. A
// target that is not replaceable (see checkReplaceable) is refused untouched; `error` says why.
bool saveBytesAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Makes every following write of file contents fail with the system error `code` (ENOSPC: a full
// disk), or write again with 0: the handling of a failing disk is exercised without one.
void simulateWriteFailure(int code);

// Whether both paths name the same file (device and inode, so links of either kind are seen
// through); false when either does not exist.
bool sameFile(const std::string& a, const std::string& b);

// The problem texts, for callers that build their own message from them.
inline constexpr const char* kProblemFolder = "Es una carpeta, no un archivo";
inline constexpr const char* kProblemNotRegular = "No es un archivo normal (dispositivo, tubería o socket)";
inline constexpr const char* kProblemReadOnly = "El archivo es de solo lectura";
inline constexpr const char* kProblemDiskFull = "El disco está lleno";
std::string tooLargeProblem(std::size_t maxBytes);

} // namespace dorva
