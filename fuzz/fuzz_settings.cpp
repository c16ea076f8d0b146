// Feeds arbitrary stored values to the readers of the remembered settings, as a damaged settings
// file could hold them: the serial choice and the extra ports, and the recent-files list.
// The input is NUL-separated fields: port, speed, parity and data-bits positions, extra ports,
// the detected ports (one per line), then the recent files (one per line) and a path to add.

#include "core/comm/settings/MemorySettingsStore.h"
#include "core/comm/settings/PortDetection.h"
#include "core/comm/settings/SerialChoice.h"
#include "core/fileformat/RecentFiles.h"
#include "core/text/Lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

using namespace dorva;

namespace {

// The next NUL-separated field; empty once the input is used up.
std::string nextField(std::string_view& rest) {
    const std::size_t cut = std::min(rest.find('\0'), rest.size());
    std::string field(rest.substr(0, cut));
    rest.remove_prefix(std::min(cut + 1, rest.size()));
    return field;
}

void checkSerialChoice(std::string_view& rest) {
    MemorySettingsStore store;
    // An empty field stands for a value never stored.
    for (const std::string_view key : {kKeyPort, kKeyBaud, kKeyParity, kKeyDataBits, kKeyExtraPorts})
        if (std::string value = nextField(rest); !value.empty()) store.setValue(key, value);
    extraPortNames(portSourcesFrom(store).extraSetting, "/dev");
    const Lines ports = splitLines(nextField(rest));
    const auto choice = initialChoice(ports, store, ports.empty() ? std::string() : ports.back());
    if (!choice) return;
    // Whatever was stored, the dialog opens on entries of its lists.
    if (closeRefusal(ports, *choice)) std::abort();
    MemorySettingsStore again;
    if (confirmChoice(ports, *choice, again).communicationEnabled && initialChoice(ports, again) != choice)
        std::abort();
}

void checkRecentFiles(std::string_view& rest) {
    const auto shown = recentFilesFrom(splitLines(nextField(rest)));
    const std::string path = nextField(rest);
    for (const auto& list : {shown, withRecentFile(shown, path)}) {
        // Each path once, none empty, at most the menu's places.
        if (list.size() > kRecentFileCount || std::set<std::string>(list.begin(), list.end()).size() != list.size() ||
            std::count(list.begin(), list.end(), "") != 0)
            std::abort();
    }
    if (!path.empty() && withRecentFile(shown, path).front() != path) std::abort();
    const auto without = withoutRecentFile(shown, path);
    if (std::find(without.begin(), without.end(), path) != without.end()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    checkSerialChoice(rest);
    checkRecentFiles(rest);
    return 0;
}
