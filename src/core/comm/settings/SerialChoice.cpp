/*
 * Carries the serial settings dialog's four texts between the remembered store, the dialog's
 * checks and the port settings the link applies. initialChoice reads list positions from the store
 * and maps them back to entry texts. leaveListRefusal and closeRefusal accept only texts found in
 * their own lists. confirmChoice runs the close check first, then builds PortSettings, and only
 * when both succeed writes the port text and the list positions back. The store thus holds
 * positions while the dialog works in texts.
 */
#include "core/comm/settings/SerialChoice.h"

#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {
namespace {

// Copies a fixed list into strings, so fixed lists and detected ports are compared the same way.
template <std::size_t N>
std::vector<std::string> entriesOf(const std::array<std::string_view, N>& entries) {
    return {entries.begin(), entries.end()};
}

// The port list is the detected ports as given; the other three are the fixed lists. The empty
// result after the switch covers a value outside the four enumerators.
std::vector<std::string> entriesOf(SerialList list, const std::vector<std::string>& ports) {
    switch (list) {
    case SerialList::Port: return ports;
    case SerialList::Baud: return entriesOf(kBaudEntries);
    case SerialList::Parity: return entriesOf(kParityEntries);
    case SerialList::DataBits: return entriesOf(kDataBitsEntries);
    }
    return {};
}

bool isEntry(const std::vector<std::string>& entries, const std::string& text) {
    return std::find(entries.begin(), entries.end(), text) != entries.end();
}

// Turns a stored position back into its entry text. A missing value, one parseInteger rejects, or
// one outside 0 .. N-1 takes the fallback. For example, baud "4" gives "9600", while baud "9" (N
// is 7) gives position 6, "57600".
template <std::size_t N>
std::string rememberedEntry(const SettingsStore& store, std::string_view key,
                            const std::array<std::string_view, N>& entries, int fallback) {
    const auto text = store.value(key);
    const auto position = text ? parseInteger(trimBlanks(*text)) : std::nullopt;
    const bool inRange = position && *position >= 0 && *position < static_cast<long long>(N);
    return std::string(entries[inRange ? static_cast<std::size_t>(*position) : static_cast<std::size_t>(fallback)]);
}

// Gives N when the text is absent. confirmChoice calls it only after closeRefusal has accepted the
// choice, so there the text is always found.
template <std::size_t N>
int positionOf(const std::array<std::string_view, N>& entries, const std::string& text) {
    return static_cast<int>(std::find(entries.begin(), entries.end(), text) - entries.begin());
}

// Anything outside 1 .. 1000000 gives nothing, zero and negative numbers included; "57600" gives
// 57600.
std::optional<int> numberOf(const std::string& text) {
    const auto value = parseInteger(text);
    if (!value || *value <= 0 || *value > 1'000'000) return std::nullopt;
    return static_cast<int>(*value);
}

const char* kChooseFromLists = "Elija parámetros que figuren\nen las listas";

} // namespace

std::optional<SerialChoice> initialChoice(const std::vector<std::string>& ports, const SettingsStore& store,
                                          const std::string& currentPort) {
    if (ports.empty()) return std::nullopt;
    SerialChoice choice{ports.front(), std::string(kBaudEntries[kDefaultBaudPosition]),
                        std::string(kParityEntries[kDefaultParityPosition]),
                        std::string(kDataBitsEntries[kDefaultDataBitsPosition])};
    // With a store, the stored port wins, and currentPort is used only when the key is absent;
    // without a store, currentPort is used. A remembered port that is no longer detected leaves
    // the first port in place.
    const std::string remembered = store.exists() ? store.value(kKeyPort).value_or(currentPort) : currentPort;
    if (isEntry(ports, remembered)) choice.port = remembered;
    // A store never written keeps the defaults for speed, parity and data bits, whatever
    // currentPort was.
    if (!store.exists()) return choice;
    choice.baud = rememberedEntry(store, kKeyBaud, kBaudEntries, kDefaultBaudPosition);
    choice.parity = rememberedEntry(store, kKeyParity, kParityEntries, kDefaultParityPosition);
    choice.dataBits = rememberedEntry(store, kKeyDataBits, kDataBitsEntries, kDefaultDataBitsPosition);
    return choice;
}

std::optional<Message> leaveListRefusal(SerialList list, const std::vector<std::string>& ports,
                                        const std::string& text) {
    if (isEntry(entriesOf(list, ports), text)) return std::nullopt;
    // Only the speed list refuses with a warning icon; port, parity and data bits refuse with an
    // error icon.
    const auto icon = list == SerialList::Baud ? MessageIcon::Warning : MessageIcon::Error;
    return Message{"Valor no permitido", kTitleWarning, icon};
}

std::optional<Message> closeRefusal(const std::vector<std::string>& ports, const SerialChoice& choice) {
    if (ports.empty()) return std::nullopt;
    // Each text is checked against its own list, so a port text must match one of the detected
    // ports exactly.
    const bool allListed = isEntry(entriesOf(SerialList::Port, ports), choice.port) &&
                           isEntry(entriesOf(SerialList::Baud, ports), choice.baud) &&
                           isEntry(entriesOf(SerialList::Parity, ports), choice.parity) &&
                           isEntry(entriesOf(SerialList::DataBits, ports), choice.dataBits);
    if (allListed) return std::nullopt;
    return Message{kChooseFromLists, kTitleWarning, MessageIcon::Warning};
}

char parityOf(const std::string& text) {
    // Only the first letter counts, and an empty text falls to ' ', which no parity checks. So " "
    // gives 'N' and "E" gives 'E'.
    const char letter = text.empty() ? ' ' : text.front();
    return parityChecked(letter) ? letter : 'N';
}

std::optional<PortSettings> portSettingsOf(const SerialChoice& choice) {
    const auto baud = numberOf(choice.baud);
    const auto dataBits = numberOf(choice.dataBits);
    // Both numbers must be valid and a port named. The defaults "57600" and "8" give 57600 baud, 8
    // data bits and one stop bit.
    if (!baud || !dataBits || choice.port.empty()) return std::nullopt;
    PortSettings settings;
    settings.devicePath = choice.port;
    settings.baud = *baud;
    settings.parity = parityOf(choice.parity);
    settings.dataBits = *dataBits;
    settings.stopBits = 1;
    return settings;
}

Confirmation confirmChoice(const std::vector<std::string>& ports, const SerialChoice& choice, SettingsStore& store) {
    Confirmation result;
    // With no port, nothing is checked or stored, and communication stays off, the result's
    // default.
    if (ports.empty()) return result;
    // A choice the close would refuse is neither applied nor remembered.
    result.refusal = closeRefusal(ports, choice);
    if (!result.refusal) result.settings = portSettingsOf(choice);
    // Reached when the close check passed but the speed or data-bits text is the blank entry. That
    // case gets the close's text, so the dialog stays open.
    if (!result.settings) {
        if (!result.refusal) result.refusal = Message{kChooseFromLists, kTitleWarning, MessageIcon::Warning};
        return result;
    }
    result.communicationEnabled = true;
    // The store is written only here: the port as its text and the three lists as positions. For
    // example, "9600" is stored as "4", which initialChoice reads back.
    store.setValue(kKeyPort, choice.port);
    store.setValue(kKeyBaud, std::to_string(positionOf(kBaudEntries, choice.baud)));
    store.setValue(kKeyParity, std::to_string(positionOf(kParityEntries, choice.parity)));
    store.setValue(kKeyDataBits, std::to_string(positionOf(kDataBitsEntries, choice.dataBits)));
    return result;
}

Message noPortsMessage(const std::string& advice) {
    std::string text = "No existen puertos series disponibles\npara ser utilizados";
    // The advice is set off by a blank line; with no advice the text ends after its two fixed
    // lines.
    if (!advice.empty()) text += "\n\n" + advice;
    return {text, kTitleWarning, MessageIcon::Information};
}

Message connectedPortMessage(const std::string& port) {
    return {"Comunicación establecida en " + port, kTitleWarning, MessageIcon::Information};
}

} // namespace dorva
