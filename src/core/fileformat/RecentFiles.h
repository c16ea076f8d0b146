#pragma once
// The list of configurations opened or saved last, newest first.

#include <string>
#include <vector>

namespace dorva {

inline constexpr std::size_t kRecentFileCount = 8;

// `path` moved (or added) to the front, each path once, at most kRecentFileCount.
std::vector<std::string> withRecentFile(std::vector<std::string> list, const std::string& path);

// `path` taken out.
std::vector<std::string> withoutRecentFile(std::vector<std::string> list, const std::string& path);

} // namespace dorva
