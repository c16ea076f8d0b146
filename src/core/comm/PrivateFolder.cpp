/*
 * Makes a folder with mkdtemp under the system temporary folder and removes it with all its
 * contents on destruction, ignoring any removal error.
 */
#include "core/comm/PrivateFolder.h"

#include <cstdlib>
#include <filesystem>

namespace dorva {

PrivateFolder::~PrivateFolder() {
    // Nothing to remove when make never succeeded.
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool PrivateFolder::make(const char* prefix) {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp fills in the XXXXXX in place and creates the folder for its owner only.
    if (error || !mkdtemp(pattern.data())) return false;
    path_ = pattern;
    return true;
}

std::string PrivateFolder::file(const char* name) const { return (std::filesystem::path(path_) / name).string(); }

} // namespace dorva
