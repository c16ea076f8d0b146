#pragma once
// The serial ports offered to the user: the serial devices of the device folder (ttyS*, ttyUSB*,
// ttyACM*) and the ports named in the setting "Puertos adicionales" or in DORVA_EXTRA_PORTS (both
// colon-separated), each kept only when it opens as a terminal.

#include "core/comm/settings/SettingsStore.h"

#include <string>
#include <vector>

namespace dorva {

// At most this many devices of the folder are listed, as the original twenty COM ports.
inline constexpr std::size_t kMaxScannedPorts = 20;
inline constexpr const char* kExtraPortsVariable = "DORVA_EXTRA_PORTS";

struct PortSources {
    std::string deviceFolder = "/dev";
    std::string extraSetting;       // "Puertos adicionales"
    std::string extraEnvironment;   // DORVA_EXTRA_PORTS
};

// The setting from the store and the variable from the environment.
PortSources portSourcesFrom(const SettingsStore& store);

// Names of a colon-separated list, blanks trimmed, empty names skipped; a name without a folder
// is taken from the device folder.
std::vector<std::string> extraPortNames(const std::string& list, const std::string& deviceFolder);

// Whether the path is a character device that opens for reading and writing as a terminal. It is
// opened without becoming the controlling terminal and without waiting for a carrier, then closed.
bool portOpens(const std::string& path);

// The serial devices of the folder and the extra ports that exist but refused to open for lack of
// permission.
std::vector<std::string> permissionDeniedPorts(const PortSources& sources);

// How to get the permission those ports refused: belong to the group that owns the device, then log
// in again. Empty when none was refused.
std::string permissionAdvice(const std::vector<std::string>& deniedPorts);

// The folder's serial devices in natural order (ttyS2 before ttyS10), then the extra ports, without
// repeats; only the ports that open.
std::vector<std::string> detectPorts(const PortSources& sources);

} // namespace dorva
