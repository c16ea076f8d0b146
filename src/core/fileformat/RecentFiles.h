#pragma once
// The list of configurations opened or saved last, newest first.

#include <string>
#include <vector>

namespace dorva {

inline constexpr std::size_t kRecentFileCount = 8;

// The list as it is shown, from what the settings held (a damaged store may repeat a path, hold
// empty entries or too many): each path once where it first stands, no empty entry, at most
// kRecentFileCount.
std::vector<std::string> recentFilesFrom(const std::vector<std::string>& stored);

// `path` moved (or added) to the front of the list shown.
std::vector<std::string> withRecentFile(const std::vector<std::string>& list, const std::string& path);

// `path` taken out.
std::vector<std::string> withoutRecentFile(std::vector<std::string> list, const std::string& path);

} // namespace dorva
