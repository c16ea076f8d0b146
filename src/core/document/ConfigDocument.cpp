/*
 * Builds the defaults of a new configuration document and the range labels that follow some of its
 * values. The constructor keeps the variant by pointer, so the variant must outlive the document,
 * and fills everything through resetToDefaults. Decimals are made with the document's separator,
 * so the same default reads "0,40" or "0.40". Each rebuild method reads values already set, so
 * resetToDefaults calls it right after those values are assigned. A caller that changes those
 * values must call it again.
 */
#include "core/document/ConfigDocument.h"

#include "core/document/Identifiers.h"
#include "core/document/KeyScrambling.h"

namespace dorva {
namespace {

// Copies of the empty equation and input codes, used as the association of every row that starts
// with nothing assigned.
const std::string kEq(kEmptyEquationCode);
const std::string kIn(kEmptyInputCode);

constexpr std::array<const char*, 9> kMimicDescriptions{
    "Contacto del interruptor (NA)",       "Contacto del interruptor (NC)",       "Carro del interruptor (NA)",
    "Carro del interruptor (NC)",          "Seccionador de puesta a tierra (NA)", "Seccionador de puesta a tierra (NC)",
    "Seccionador de barra (NA)",           "Seccionador de barra (NC)",           "Seccionador de barra (Tierra)"};
constexpr std::array<const char*, 3> kAnnunciatorDescriptions{"Reconocimiento", "Reposicion",
                                                              "Pulsador de prueba de leds"};

// Row key: the prefix followed by twoDigits of n, used for the L, ADV, MSJ and R rows.
std::string numbered(const char* prefix, int n) { return prefix + twoDigits(n); }

// Opening and closing start from the same values: both equation rows empty at state "2", a 1500 ms
// limit, the rising start edge (1) and carriage check item 0, "SI".
void resetManoeuvre(ManoeuvreOptions& m) {
    m.equations.clear();
    m.equations.add("Hblt", {"", kEq, "2"});
    m.equations.add("Conf", {"", kEq, "2"});
    m.startEdge = 1;
    m.timeLimit = "1500";
    m.carriageCheck = 0;
    m.contactText = "";
    m.contactCode = kEq;
    m.contactState = "2";
    m.contactEdge = 0;
}

} // namespace

ConfigDocument::ConfigDocument(const Variant& variant, char decimalSeparator)
    : variant_(&variant), decimalSeparator_(decimalSeparator) {
    // Fields that resetToDefaults leaves alone keep their declared defaults from construction.
    resetToDefaults();
}

std::string ConfigDocument::decimal(std::string_view whole, std::string_view fraction) const {
    return std::string(whole) + decimalSeparator_ + std::string(fraction);
}

int ConfigDocument::remoteVariables(RemoteKind kind) const {
    // Each analog remote group has one variable; level and command groups have the variant's level
    // count.
    return kind == RemoteKind::Analog ? 1 : variant_->remoteLevelVariables;
}

void ConfigDocument::rebuildIfIxLabels() {
    // Each bound shows the other field's value as its limit. With ifIxLower "0,40" and ifIxUpper
    // "0,60", ifIxInf reads "x In  (0,01 .. <0,60)" and ifIxSup reads "x In  (>0,40 .. 0,99)".
    labels.ifIxInf = "x In  (0,01 .. <" + analogOptions.ifIxUpper + ")";
    labels.ifIxSup = "x In  (>" + analogOptions.ifIxLower + " .. 0,99)";
}

void ConfigDocument::rebuildSupervisionLabels() {
    // The pairs limit each other in the same way: the defaults n "10000" and ncc "30" give n "(>30
    // .. 999999)" and ncc "(1 .. <10000)".
    labels.n = "(>" + supervision.ncc + " .. 999999)";
    labels.ncc = "(1 .. <" + supervision.n + ")";
    labels.in = "KA (0,01 .. <" + supervision.icc + ")";
    labels.icc = "KA (>" + supervision.in + " .. 999,99)";
    labels.udInf = "x In  (0,01 .. <" + supervision.umbDiscSup + ")";
    labels.udSup = "x In  (>" + supervision.umbDiscInf + " .. 0,99)";
}

void ConfigDocument::rebuildTimeLimitLabels() {
    // The maximum opening and closing times are bounded by each manoeuvre's time limit, giving "ms
    // (0 .. 1500)" with the defaults.
    labels.taMax = "ms (0 .. " + opening.timeLimit + ")";
    labels.tcMax = "ms (0 .. " + closing.timeLimit + ")";
}

void ConfigDocument::resetToDefaults() {
    const Variant& v = *variant_;
    const std::string emptyCommand = v.emptyCommandCode();

    // Each table is cleared before its rows are added, so a reset starts it from its fixed rows.
    leds.clear();
    for (int i = 1; i <= 20; ++i) leds.add(numbered("L", i), {"", "Logico", kEq, "2"});

    annunciator.clear();
    // Keys and descriptions are paired by index, so both arrays must keep the same order and
    // length; the mimic arrays below rely on the same pairing.
    for (std::size_t i = 0; i < kAnnunciatorKeys.size(); ++i)
        annunciator.add(kAnnunciatorKeys[i], {"", kAnnunciatorDescriptions[i], kEq, "2"});

    mimic.clear();
    for (std::size_t i = 0; i < kMimicKeys.size(); ++i) mimic.add(kMimicKeys[i], {"", kMimicDescriptions[i], kEq, "2"});
    // A title of kMimicTitleWidth blanks, a warning time of "10", earthing "SI" marked and diagram
    // "Mimico 1" marked.
    mimicOptions = MimicOptions{std::string(kMimicTitleWidth, ' '), "10", false, true, true, false};

    measurement.clear();
    for (const char* phase : {"IR", "IS", "IT"}) measurement.add(phase, {"", "0", kIn, "2"});
    // A nominal current of "1" and the If/Ix bounds 0,40 and 0,60, built with the separator before
    // their labels are made.
    analogOptions = AnalogInputOptions{"1", decimal("0", "40"), decimal("0", "60")};
    rebuildIfIxLabels();

    remoteInputTypes.clear();
    remoteOutputTypes.clear();
    // One input-type row and one output-type row for each remote group of the variant.
    for (int g = 0; g < v.remoteGroups; ++g) {
        remoteInputTypes.add(remoteInputKey(g), {"", "", "", "", "2"});
        remoteOutputTypes.add(remoteOutputKey(g), {"", "2"});
    }
    location = std::string(kLocationWidth, ' ');

    warnings.clear();
    for (int i = 1; i <= 15; ++i) warnings.add(numbered("ADV", i), {"", std::string(kWarningTextWidth, ' '), kEq, "2", "2"});
    messages.clear();
    for (int i = 1; i <= 15; ++i) messages.add(numbered("MSJ", i), {"", std::string(kMessageTextWidth, ' '), kEq, "2", "2"});
    records.clear();
    for (int i = 1; i <= 40; ++i)
        records.add(numbered("R", i),
                    {"", "", std::string(kRecordTextWidth, ' '), "Ascendente", kEq, emptyCommand, "0", "2", "2", "2"});

    // Fields in declaration order: n, ncc, in, icc, taMax, tcMax, umbDiscInf, umbDiscSup, tmDisc,
    // alias. The labels are rebuilt only once all of them are set.
    supervision = SupervisionParameters{"10000", "30", decimal("0", "40"), decimal("10", "00"), "100", "500",
                                        decimal("0", "40"), decimal("0", "60"), "60", std::string(kAliasWidth, ' ')};
    rebuildSupervisionLabels();

    resetManoeuvre(opening);
    resetManoeuvre(closing);
    // Needs both time limits set, so it follows both manoeuvre resets.
    rebuildTimeLimitLabels();

    coilFilterTime = "10";
    coilInputs.clear();
    coilInputs.add("Entrada1", {"", kEq, "2"});
    coilInputs.add("Entrada2", {"", kEq, "2"});

    // Contrast 50 and default menu 0, the first entry of kDefaultMenus.
    display = DisplayOptions{50, "60", "205", "102", 0};

    users.clear();
    // Every user's key starts as the scrambled form of kKeyWidth blanks, the same for all five
    // users.
    const std::string emptyKey = scramble(std::string(kKeyWidth, ' '));
    for (int i = 1; i <= 5; ++i) users.add("Usuario" + std::to_string(i), {emptyKey, "2"});
    userPermissions = {-1, 0, 0, 0, 0};

    // Slot stores: every slot, fitted or not.
    for (auto& knp : stores.knp) {
        knp.inputs.fill(DigitalInputEntry{});
        knp.outputs.fill(PowerOutputEntry{kEq, emptyCommand});
        knp.monostableTimes.fill("0");
    }
    stores.wearBoardSlot.clear();
    for (auto& knt : stores.knt) knt.inputs.fill(DigitalInputEntry{});
    stores.analogInputAliases.fill("");
    for (auto& kns : stores.kns) kns.outputs.fill(DigitalOutputEntry{kEq, "Abierto"});
    for (auto& kna : stores.kna) kna.inputCodes.fill(kIn);

    // Goes through the three remote kinds by their enum values. Analog outputs start with the
    // empty input code, level and command outputs with the empty equation code, and input aliases
    // start empty. Each store is groups × variables, so the accessors' at() throws
    // std::out_of_range for a group outside the variant's count.
    for (int k = 0; k < 3; ++k) {
        const auto kind = static_cast<RemoteKind>(k);
        const std::string association = kind == RemoteKind::Analog ? kIn : kEq;
        const std::size_t variables = static_cast<std::size_t>(remoteVariables(kind));
        const std::size_t groups = static_cast<std::size_t>(v.remoteGroups);
        remoteOutputAssociations_[k].assign(groups, std::vector<RemoteEntry>(variables, RemoteEntry{association, "2"}));
        remoteInputAliases_[k].assign(groups, std::vector<RemoteEntry>(variables, RemoteEntry{"", "2"}));
    }
}

} // namespace dorva
