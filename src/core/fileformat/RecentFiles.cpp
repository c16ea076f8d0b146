/*
 * Keeps the recent-file list newest first. Each added path passes through recentFilesFrom, which
 * drops empty entries and repeats and caps the list at kRecentFileCount.
 */
#include "core/fileformat/RecentFiles.h"

#include <algorithm>

namespace dorva {

std::vector<std::string> recentFilesFrom(const std::vector<std::string>& stored) {
    std::vector<std::string> list;
    for (const std::string& path : stored) {
        if (list.size() == kRecentFileCount) break;
        if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
    }
    return list;
}

std::vector<std::string> withRecentFile(const std::vector<std::string>& list, const std::string& path) {
    std::vector<std::string> moved{path};
    moved.insert(moved.end(), list.begin(), list.end());
    // With the path placed first, its older copy becomes a repeat and is dropped. With eight paths
    // held and a new one added, the oldest falls off.
    return recentFilesFrom(moved);
}

std::vector<std::string> withoutRecentFile(std::vector<std::string> list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

} // namespace dorva
