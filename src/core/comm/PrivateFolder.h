#pragma once
// A folder for the unit's replies on their way: under the system's temporary folder, entered by
// this user alone (so nobody else sees or swaps them), removed with all it holds when destroyed.

#include <string>

namespace dorva {

class PrivateFolder {
public:
    PrivateFolder() = default;
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Makes the folder, named `prefix` and six random characters; false when it could not be made.
    bool make(const char* prefix);
    // A file of the folder.
    std::string file(const char* name) const;

private:
    std::string path_;
};

} // namespace dorva
