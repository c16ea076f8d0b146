#pragma once
// The four texts of the serial settings dialog and the rules that take them from the remembered
// settings, check them, turn them into port settings and remember them again.

#include "core/comm/settings/PortSettings.h"
#include "core/comm/settings/SerialLists.h"
#include "core/comm/settings/SettingsStore.h"
#include "core/common/Message.h"

#include <optional>
#include <string>
#include <vector>

namespace dorva {

struct SerialChoice {
    std::string port;
    std::string baud;
    std::string parity;
    std::string dataBits;

    bool operator==(const SerialChoice&) const = default;
};

// What the dialog shows when it opens on the detected ports: the remembered choice where the
// store has one, else 57600, E, 8. The port is the stored one, or with nothing stored the port
// list's current text, when it is still present; otherwise the first port.
// A remembered position that is missing or outside its list falls back to the default.
// Nothing when no port was detected (the dialog is not shown, noPortsMessage() is).
std::optional<SerialChoice> initialChoice(const std::vector<std::string>& ports, const SettingsStore& store,
                                          const std::string& currentPort = {});

// Leaving a list whose text is not one of its entries.
std::optional<Message> leaveListRefusal(SerialList list, const std::vector<std::string>& ports,
                                        const std::string& text);

// Closing, by either button: refused while a text is not one of its list's entries (no check at
// all when there is no port).
std::optional<Message> closeRefusal(const std::vector<std::string>& ports, const SerialChoice& choice);

// The parity letter of the parity list's text: E even, O odd, M mark, anything else N (none).
char parityOf(const std::string& text);

// The settings the link applies. The blank speed and data-bits entries are not numbers, so they
// give nothing. Parity follows the first letter: E even, O odd, M mark, anything else none.
std::optional<PortSettings> portSettingsOf(const SerialChoice& choice);

struct Confirmation {
    bool communicationEnabled = false;
    std::optional<PortSettings> settings;   // the new settings to apply; nothing keeps the old ones
    std::optional<Message> refusal;         // the dialog stays open
};

// Aceptar: with no port, communication is disabled. A choice the close would refuse, or one with
// the blank speed or data-bits entry, is refused and changes nothing. Otherwise communication is
// enabled, the settings built and the choice remembered (port text and list positions).
Confirmation confirmChoice(const std::vector<std::string>& ports, const SerialChoice& choice, SettingsStore& store);

// `advice` (when any) follows the text: how to get the permission the ports refused.
Message noPortsMessage(const std::string& advice = {});
// Shown instead of detecting when the link already runs on `port`.
Message connectedPortMessage(const std::string& port);

} // namespace dorva
