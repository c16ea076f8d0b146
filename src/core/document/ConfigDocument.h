#pragma once
// The one configuration being edited: fixed tables, parameter sets, slot stores, remote stores and
// the values held beside them. Every value is text (UTF-8), decimals with the document's separator.

#include "core/document/Boards.h"
#include "core/document/Table.h"
#include "core/variant/Variant.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dorva {

struct DigitalInputEntry {
    std::string filterTime = "0";
    std::string description;
    bool operator==(const DigitalInputEntry&) const = default;
};
struct PowerOutputEntry {
    std::string equationCode;
    std::string commandCode;
    bool operator==(const PowerOutputEntry&) const = default;
};
struct DigitalOutputEntry {
    std::string equationCode;
    std::string defaultValue = "Abierto";
    bool operator==(const DigitalOutputEntry&) const = default;
};

// Values of one KNP-23 board. The first generation keeps a single one, whatever the slot.
struct KnpStore {
    std::array<DigitalInputEntry, 2> inputs;
    std::array<PowerOutputEntry, 8> outputs; // 1A 1B 2A 2B 3A 3B 4A 4B
    std::array<std::string, 4> monostableTimes;
    bool operator==(const KnpStore&) const = default;
};
struct KntStore {
    std::array<DigitalInputEntry, 12> inputs;
    bool operator==(const KntStore&) const = default;
};
struct KnsStore {
    std::array<DigitalOutputEntry, 12> outputs;
    bool operator==(const KnsStore&) const = default;
};
struct KnaStore {
    std::array<std::string, 6> inputCodes;
    bool operator==(const KnaStore&) const = default;
};

struct SlotStores {
    std::array<KnpStore, 6> knp;
    std::array<KntStore, 6> knt;
    std::array<KnsStore, 6> kns;
    std::array<KnaStore, 7> kna;
    std::array<std::string, 3> analogInputAliases; // IaI1 .. IaI3, one set whatever the slot
    std::string wearBoardSlot;                     // letter of the wear-calculation KNP-23, or ""
    bool operator==(const SlotStores&) const = default;
};

enum class RemoteKind { Level = 0, Command = 1, Analog = 2 };

struct RemoteEntry {
    std::string value; // an alias, or an association code
    std::string state = "2";
    bool operator==(const RemoteEntry&) const = default;
};

// [kind][group][variable]: three stores, each with one entry per variable of every remote group.
using RemoteStore = std::array<std::vector<std::vector<RemoteEntry>>, 3>;

struct MimicOptions {
    std::string title;
    std::string warningTime;
    bool earthingNo = false, earthingSi = true;   // marks of the items "NO", "SI"
    bool diagram1 = true, diagram2 = false;       // marks of "Mimico 1", "Mimico 2"
    bool operator==(const MimicOptions&) const = default;
};

struct AnalogInputOptions {
    std::string nominalCurrent, ifIxLower, ifIxUpper;
    bool operator==(const AnalogInputOptions&) const = default;
};

struct SupervisionParameters {
    std::string n, ncc, in, icc, taMax, tcMax, umbDiscInf, umbDiscSup, tmDisc, alias;
    bool operator==(const SupervisionParameters&) const = default;
};

struct ManoeuvreOptions {
    Table equations; // rows Hblt, Conf
    std::string timeLimit;
    int carriageCheck = 0; // item index: 0 "SI", 1 "NO"
    int startEdge = 1;     // 0 "Descendente", 1 "Ascendente"
    std::string contactText, contactCode, contactState;
    int contactEdge = 0;
    bool operator==(const ManoeuvreOptions&) const = default;
};

struct DisplayOptions {
    int contrast = 50;
    std::string light, buttonRepeat, menuTime;
    int defaultMenu = 0; // -1 when none is selected
    bool operator==(const DisplayOptions&) const = default;
};

// Texts of the labels that show the range allowed for a parameter field.
struct LimitLabels {
    std::string n, ncc, in, icc, udInf, udSup, ifIxInf, ifIxSup, taMax, tcMax;
    bool operator==(const LimitLabels&) const = default;
};

struct RemoteAccess {
    std::string serialNumber = "0"; // "0": the unit's serial number is not verified
    std::string password;           // scrambled
    bool operator==(const RemoteAccess&) const = default;
};

struct SystemInformation {
    std::string fileName, fecha, hora, nroSerie, location, versionSoftware, fechaSoftware;
    bool operator==(const SystemInformation&) const = default;
};

class ConfigDocument {
public:
    explicit ConfigDocument(const Variant& variant, char decimalSeparator = ',');

    const Variant& variant() const { return *variant_; }
    char decimalSeparator() const { return decimalSeparator_; }
    // Every table, value and store alike, of the same program and separator.
    bool operator==(const ConfigDocument&) const = default;

    // Puts a new document's content in place. Leaves the fitted boards, the board-built tables,
    // the remote access values and the system information as they are; the owner of the
    // interpreter and the checker releases their allocations alongside.
    void resetToDefaults();

    // A decimal held with the document's separator: whole + separator + fraction.
    std::string decimal(std::string_view whole, std::string_view fraction) const;

    // Remote stores sized for the program: variables per group of each kind.
    int remoteVariables(RemoteKind kind) const;
    std::vector<RemoteEntry>& remoteInputAliases(RemoteKind kind, int group) {
        return remoteInputAliases_[static_cast<int>(kind)].at(group);
    }
    const std::vector<RemoteEntry>& remoteInputAliases(RemoteKind kind, int group) const {
        return remoteInputAliases_[static_cast<int>(kind)].at(group);
    }
    std::vector<RemoteEntry>& remoteOutputAssociations(RemoteKind kind, int group) {
        return remoteOutputAssociations_[static_cast<int>(kind)].at(group);
    }
    const std::vector<RemoteEntry>& remoteOutputAssociations(RemoteKind kind, int group) const {
        return remoteOutputAssociations_[static_cast<int>(kind)].at(group);
    }

    // The KNP-23 store of a slot; the first generation has one store for whichever slot.
    KnpStore& knpStore(int slot) { return stores.knp.at(variant_->knpPerSlot ? slot : 0); }
    const KnpStore& knpStore(int slot) const { return stores.knp.at(variant_->knpPerSlot ? slot : 0); }

    // Label texts rebuilt from the values they depend on.
    void rebuildIfIxLabels();
    void rebuildSupervisionLabels();
    void rebuildTimeLimitLabels();

    // Fixed tables.
    Table leds, annunciator, mimic, measurement, warnings, messages, records, coilInputs, users;
    Table remoteInputTypes, remoteOutputTypes;
    // Tables built from the fitted boards and the slot stores.
    Table powerOutputs, monostables, wearBoard, digitalInputs, digitalOutputs, analogInputs, analogOutputs;

    MimicOptions mimicOptions;
    AnalogInputOptions analogOptions;
    std::string location;
    SupervisionParameters supervision;
    ManoeuvreOptions opening, closing;
    std::string coilFilterTime;
    DisplayOptions display;
    std::array<std::int32_t, 5> userPermissions{};
    LimitLabels labels;

    FittedBoards boards;
    SlotStores stores;
    RemoteAccess remoteAccess;
    SystemInformation systemInformation;

private:
    const Variant* variant_;
    char decimalSeparator_;
    RemoteStore remoteInputAliases_;
    RemoteStore remoteOutputAssociations_;
};

// Fixed descriptions and row keys the defaults and the format share.
inline constexpr std::array<const char*, 9> kMimicKeys{"Iad", "Iaf", "Cad", "Caf", "Sad", "Saf", "SBaf", "SBad", "SBti"};
inline constexpr std::size_t kFirstBusBarMimicRow = 6; // SBaf, SBad, SBti: the bus-bar disconnector's rows
inline constexpr std::array<const char*, 3> kAnnunciatorKeys{"RCN", "RPS", "PPL"};
inline constexpr std::array<const char*, 3> kRecordEdges{"Ascendente", "Descendente", "Ambos"};
inline constexpr std::array<const char*, 2> kManoeuvreEdges{"Descendente", "Ascendente"};
inline constexpr std::array<const char*, 2> kCarriageCheckItems{"SI", "NO"};
inline constexpr std::array<const char*, 2> kYesNo{"SI", "NO"};                    // earthing switch, fitted boards
inline constexpr std::array<const char*, 2> kDiagrams{"Mimico 1", "Mimico 2"};     // the mimic diagram items
inline constexpr std::array<const char*, 2> kOutputDefaults{"Abierto", "Cerrado"}; // a digital output's default
inline constexpr std::array<const char*, 4> kRemoteTypes{"", "Nivel", "Analogica", "Mando"};
inline constexpr std::array<const char*, 4> kDefaultMenus{"Mímico", "Supervisión", "Mensajes", "Registros"};
inline constexpr std::array<const char*, 12> kUserOptionCaptions{
    "Señalización ", "Salidas Potencia ", "Ent/Sal Digit. ", "Ent/Sal Analog. ", "Ent/Sal Remotas ", "Adm. Eventos ",
    "Supervisión ",  "Opciones ",         "Comunicación PC ", "Desinstalar ",    "Información ",     "Guardar "};
inline constexpr int kWarningTextWidth = 19;
inline constexpr int kMessageTextWidth = 14;
inline constexpr int kRecordTextWidth = 20;
inline constexpr int kMimicTitleWidth = 20;
inline constexpr int kLocationWidth = 6;
inline constexpr int kAliasWidth = 8;
inline constexpr int kKeyWidth = 4;

} // namespace dorva
