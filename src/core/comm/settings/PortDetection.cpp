/*
 * Finds the serial ports to offer and works out which ones the user may not open. The device
 * folder is scanned for names with a known prefix and a number, and ordered by prefix, then
 * number. Colon-separated extra names from the setting and the environment are added to these. A
 * path counts as a port only when it is a character device that opens as a terminal. Paths that
 * exist but refuse read-write access feed advice naming the device's group.
 */
#include "core/comm/settings/PortDetection.h"

#include "core/comm/settings/SerialLists.h"
#include "core/text/Lines.h"

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dorva {
namespace {

// The order here is the order of the scanned list: every ttyS before any ttyUSB, then ttyACM.
constexpr std::array<std::string_view, 3> kSerialPrefixes{"ttyS", "ttyUSB", "ttyACM"};

struct SerialName {
    std::size_t prefix;   // position in kSerialPrefixes
    long long number;
    std::string path;
};

std::optional<SerialName> serialName(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    for (std::size_t p = 0; p < kSerialPrefixes.size(); ++p) {
        const auto prefix = kSerialPrefixes[p];
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        // At most six digits, so parseInteger has a small number to read. For example, ttyUSB12
        // gives prefix 1 and number 12.
        if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) {
                return c >= '0' && c <= '9';
            }))
            continue;
        return SerialName{p, *parseInteger(digits), path.string()};
    }
    return std::nullopt;
}

std::vector<std::string> scannedDevices(const std::string& folder) {
    std::vector<SerialName> names;
    std::error_code error;
    // An unreadable folder or a failed step ends the scan with what was found, possibly nothing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (auto name = serialName(it->path())) names.push_back(std::move(*name));
    }
    // A numeric sort, so ttyS2 comes before ttyS10, which a plain string sort would reverse.
    std::sort(names.begin(), names.end(), [](const SerialName& a, const SerialName& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : a.number < b.number;
    });
    std::vector<std::string> paths;
    for (auto& name : names) paths.push_back(std::move(name.path));
    return paths;
}

} // namespace

PortSources portSourcesFrom(const SettingsStore& store) {
    PortSources sources;
    sources.extraSetting = store.value(kKeyExtraPorts).value_or("");
    if (const char* variable = std::getenv(kExtraPortsVariable)) sources.extraEnvironment = variable;
    return sources;
}

std::vector<std::string> extraPortNames(const std::string& list, const std::string& deviceFolder) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The loop runs while start is at most the size, so the part after the last colon is read too.
    // Tracing "a:b": "a" is read and start becomes 2, then "b" and start 4, and the loop ends.
    // Empty parts, as in "a::b" or "", are skipped. Relative names go under the device folder.
    while (start <= list.size()) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        const std::string name(trimBlanks(std::string_view(list).substr(start, colon - start)));
        if (!name.empty()) names.push_back(name.front() == '/' ? name : deviceFolder + "/" + name);
        start = colon + 1;
    }
    return names;
}

bool portOpens(const std::string& path) {
    struct stat info {};
    // Only devices: a named regular file or fifo must not be opened, let alone taken for a port.
    if (::stat(path.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
    // O_NONBLOCK keeps the open from waiting on the line, and O_NOCTTY keeps the port from
    // becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal;
}

std::vector<std::string> permissionDeniedPorts(const PortSources& sources) {
    std::vector<std::string> denied;
    auto probe = [&denied](const std::string& path) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return;
        // The extra lists may name a scanned device again; each path is reported once.
        if (std::find(denied.begin(), denied.end(), path) != denied.end()) return;
        // Only a permission refusal counts; other failures are not advice for group membership.
        if (::access(path.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) denied.push_back(path);
    };
    for (const auto& path : scannedDevices(sources.deviceFolder)) probe(path);
    for (const auto* list : {&sources.extraSetting, &sources.extraEnvironment})
        for (const auto& path : extraPortNames(*list, sources.deviceFolder)) probe(path);
    return denied;
}

std::string permissionAdvice(const std::vector<std::string>& deniedPorts) {
    if (deniedPorts.empty()) return {};
    const std::string& device = deniedPorts.front();
    // This name stays when the device cannot be examined or its group has no name.
    std::string groupName = "dialout";
    struct stat info {};
    if (::stat(device.c_str(), &info) == 0)
        if (const struct group* owner = ::getgrgid(info.st_gid); owner && owner->gr_name && *owner->gr_name)
            groupName = owner->gr_name;
    return "Hay puertos serie sin permiso de uso (" + device + ").\nPara usarlos, su usuario debe pertenecer al grupo \"" +
           groupName + "\" (sudo usermod -aG " + groupName + " $USER)\ny volver a iniciar la sesión.";
}

std::vector<std::string> detectPorts(const PortSources& sources) {
    std::vector<std::string> ports;
    auto offer = [&ports](const std::string& path) {
        // The duplicate check comes first, so a path named twice is not opened twice.
        if (std::find(ports.begin(), ports.end(), path) == ports.end() && portOpens(path)) ports.push_back(path);
    };
    for (const auto& path : scannedDevices(sources.deviceFolder)) {
        // Only the scanned devices are capped, counting those accepted; the extra names are always
        // tried.
        if (ports.size() == kMaxScannedPorts) break;
        offer(path);
    }
    for (const auto* list : {&sources.extraSetting, &sources.extraEnvironment})
        for (const auto& path : extraPortNames(*list, sources.deviceFolder)) offer(path);
    return ports;
}

} // namespace dorva
