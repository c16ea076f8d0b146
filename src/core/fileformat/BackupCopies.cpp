/*
 * Before a save, keeps the file's present bytes as a time-stamped copy in a folder beside it, then
 * deletes the oldest copies past the number to keep. keepBackupCopy names the copy from copyStem
 * and the local time, adds a counter when that name is taken, and writes the bytes atomically.
 * prune then lists the folder and recognises this file's copies through stampOf. A copy that
 * cannot be written comes back as a warning in the result.
 */
#include "core/fileformat/BackupCopies.h"

#include "core/fileformat/ConfigFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dorva {
namespace {

namespace fs = std::filesystem;

Message failure(const fs::path& copy) {
    return Message{"No se pudo guardar la copia de seguridad\n" + copy.string(), kTitleWarning, MessageIcon::Warning};
}

// Exactly `count` characters, all ASCII digits; the cast keeps isdigit defined for bytes above
// 127.
bool digits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The stamp of a copy of `stem` + `extension` ("20261213-021500" and its counter), or nothing for
// any other file name.
std::optional<std::pair<std::string, long>> stampOf(const std::string& name, const std::string& stem,
                                                    const std::string& extension) {
    // With stem "plan" and extension ".qx2", "plan-20261213-021500.qx2" gives ("20261213-021500",
    // 1) and "plan-20261213-021500-3.qx2" gives counter 3. A copy without counter counts as 1, so
    // it sorts before the "-2" copy of the same second. The counter is limited to six digits, so
    // stol cannot overflow.
    const std::string prefix = stem + "-";
    if (name.size() <= prefix.size() + extension.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return std::nullopt;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    if (middle.size() < 15 || !digits(middle.substr(0, 8), 8) || middle[8] != '-' || !digits(middle.substr(9, 6), 6))
        return std::nullopt;
    if (middle.size() == 15) return std::pair{middle, 1L};
    const std::string counter = middle.substr(16);
    if (middle[15] != '-' || counter.empty() || counter.size() > 6 || !digits(counter, counter.size()))
        return std::nullopt;
    return std::pair{middle.substr(0, 15), std::stol(counter)};
}

void prune(const fs::path& folder, const std::string& stem, const std::string& extension, int keep) {
    std::vector<std::pair<std::pair<std::string, long>, fs::path>> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (auto stamp = stampOf(entry.path().filename().string(), stem, extension))
            copies.emplace_back(std::move(*stamp), entry.path());
    }
    // Newest first: the stamp has fixed-width fields, so string order is time order, and the
    // counter orders copies within one second. Everything after the first `keep` is removed, and
    // removal errors are ignored.
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = static_cast<std::size_t>(keep); i < copies.size(); ++i)
        fs::remove(copies[i].second, error);
}

// The part of the file's stem that names its copies: cut (at a character's start) so that a copy's
// name, with its stamp, counter and extension, fits the file system's 255 bytes.
std::string copyStem(const fs::path& file) {
    // The 23 bytes are the dash, the 15-character stamp, and a dash with up to six counter digits.
    // With ".qx2", room is 255 - 23 - 4 = 228. The loop steps back over UTF-8 continuation bytes
    // (10xxxxxx) so that a multi-byte character is dropped whole.
    constexpr std::size_t kNameMax = 255, kStampAndCounter = 1 + 15 + 7;
    std::string stem = file.stem().string();
    const std::size_t extension = file.extension().string().size();
    const std::size_t room = kNameMax > kStampAndCounter + extension ? kNameMax - kStampAndCounter - extension : 0;
    if (stem.size() <= room) return stem;
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
        --cut;
    stem.resize(cut);
    return stem;
}

} // namespace

BackupResult keepBackupCopy(const std::string& path, const Lines& lines, int keep, std::time_t now) {
    BackupResult result;
    std::error_code error;
    const fs::path file(path);
    if (keep <= 0 || !fs::is_regular_file(file, error)) return result;
    // A save that changes nothing leaves no copy behind.
    if (const auto onDisk = loadText(path); onDisk && *onDisk == TextLines(lines)) return result;

    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path folder = file.parent_path() / kBackupFolder;
    const std::string stem = copyStem(file), extension = file.extension().string();
    fs::path copy = folder / (stem + "-" + stamp + extension);
    // Two saves within one second keep both earlier contents.
    for (int n = 2; fs::exists(copy, error); ++n)
        copy = folder / (stem + "-" + stamp + "-" + std::to_string(n) + extension);

    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    fs::create_directory(folder, error);
    // A file that could not be opened, a folder that is not a directory, or a failed write gives
    // the warning; the folder's creation error is judged only through is_directory.
    if (!in.is_open() || !fs::is_directory(folder, error) || !saveBytesAtomically(copy.string(), bytes.str())) {
        result.failure = failure(copy);
        return result;
    }
    result.copy = copy.string();
    // Pruning only follows a written copy, so a failure never removes older copies; the new copy
    // counts toward `keep`.
    prune(folder, stem, extension, keep);
    return result;
}

} // namespace dorva
