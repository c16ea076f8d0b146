#pragma once
// Copies of a configuration kept before it is saved over: "Copias/name-YYYYMMDD-HHMMSS.qx2" beside
// the file, the newest few per file. The copies sit in a folder of their own, so nothing that lists
// the configurations of a folder meets them.

#include "core/common/Message.h"
#include "core/text/Lines.h"

#include <ctime>
#include <optional>
#include <string>

namespace dorva {

inline constexpr const char* kBackupFolder = "Copias";
inline constexpr int kDefaultBackupCount = 10;

struct BackupResult {
    std::optional<std::string> copy; // the copy written
    std::optional<Message> failure;  // why no copy could be written; the save goes on
};

// Before `path` is written with `lines`: keeps its present content as a copy stamped with the
// local time `now`, then removes all but the newest `keep` copies of that file. Nothing happens when
// `keep` is 0 or less, the file does not exist, or it already holds `lines`.
BackupResult keepBackupCopy(const std::string& path, const Lines& lines, int keep, std::time_t now);

} // namespace dorva
