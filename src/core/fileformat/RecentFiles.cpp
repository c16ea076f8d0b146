#include "core/fileformat/RecentFiles.h"

#include <algorithm>

namespace dorva {

std::vector<std::string> withRecentFile(std::vector<std::string> list, const std::string& path) {
    list = withoutRecentFile(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kRecentFileCount) list.resize(kRecentFileCount);
    return list;
}

std::vector<std::string> withoutRecentFile(std::vector<std::string> list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

} // namespace dorva
