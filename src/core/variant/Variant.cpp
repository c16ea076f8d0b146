/*
 * Holds the two fixed program descriptions as static constants and maps each family onto its own
 * equation numbering. Callers get one through dorva2, dorva1 or byNumber and read its fields. The
 * equation methods add a family base to a slot, output or row offset. The first-generation
 * predefined list is derived at compile time from the second, so the two stay in step.
 */
#include "core/variant/Variant.h"

namespace dorva {
namespace {

using Needs = PredefinedInput::Needs;

// Position in this array is the predefined number that predefinedIndex returns, so reordering the
// entries renumbers the inputs.
constexpr std::array<PredefinedInput, 20> kPredefinedDorva2{{
    {"IfMR", "Memoria remota desconectada", Needs::Knp23, true},
    {"IfVU", "Vida útil superada", Needs::Nothing, false},
    {"IfNA", "Número de aperturas superado", Needs::Nothing, false},
    {"IfTA", "Tiempo de apertura superado", Needs::Nothing, false},
    {"IfTC", "Tiempo de cierre superado", Needs::Nothing, false},
    {"IfAB", "Pulsador Abrir", Needs::Nothing, true},
    {"IfCE", "Pulsador Cerrar", Needs::Nothing, true},
    {"IfLO", "Llave L/R en posición Local", Needs::Nothing, false},
    {"IfDP", "Discrepancia de polos", Needs::Knc25, true},
    {"IfFI", "Falla interna", Needs::Nothing, false},
    {"IfFC", "Error en la configuración", Needs::Nothing, false},
    {"IfBO", "Bocina", Needs::Nothing, false},
    {"IfDS", "Alarma Desenganche Sano", Needs::HealthyCoil, true},
    {"IfFN", "Falla en la red de datos", Needs::Nothing, false},
    {"IfSN", "Falla Sincronismo", Needs::Knc25, true},
    {"IfI1", "Corriente de la fase 1", Needs::Knc25, true},
    {"IfI2", "Corriente de la fase 2", Needs::Knc25, true},
    {"IfI3", "Corriente de la fase 3", Needs::Knc25, true},
    {"V", "Verdadero", Needs::Nothing, false},
    {"F", "Falso", Needs::Nothing, false},
}};

// The first generation has no synchronism input; every input after IfFN moves down by one.
constexpr std::array<PredefinedInput, 19> kPredefinedDorva1 = [] {
    // The 19 slots fill exactly because IfSN occurs once among the 20 entries; the others keep
    // their relative order.
    std::array<PredefinedInput, 19> inputs{};
    int n = 0;
    for (const auto& input : kPredefinedDorva2)
        if (input.code != "IfSN") inputs[n++] = input;
    return inputs;
}();

constexpr std::array<std::string_view, 3> kLedModesDorva2{"Logico", "Oscilador", "Anunciador"};
constexpr std::array<std::string_view, 2> kLedModesDorva1{"Logico", "Anunciador"};

const Variant kDorva2{
    .id = VariantId::Dorva2,
    .programName = "Dorva2",
    .title = "Dorva 2.1",
    .windowTitlePrefix = "Dorva 2.1   ",
    .versionText = "Versión 2.1",
    .olderVersionText = "Versión 2.0",
    .aboutFirstLine = "QX4100 - Configuración del equipo QX4100",
    .maxKnpBoards = 6,
    .knpPerSlot = true,
    .hasWearBoard = true,
    .remoteGroups = 25,
    .remoteLevelVariables = 1,
    .levelOutputIsEquation = true,
    .predefinedInputs = kPredefinedDorva2,
    .equationOwners = 248,
    .commandEndKind = 25,
    .ledModes = kLedModesDorva2,
    .tableCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
    .tickLimitExtraTicks = 1,
    .mimicSectionName = "Mímico",
};

// Its wearBoard code is -1, matching hasWearBoard false, and every table code after it is one
// lower than in Dorva2.
const Variant kDorva1{
    .id = VariantId::Dorva1,
    .programName = "Dorva1",
    .title = "Dorva v1.71",
    .windowTitlePrefix = "Dorva v1.71   ",
    .versionText = "Versión 1.71",
    .olderVersionText = "Versión 1.7",
    .aboutFirstLine = "Dorva 1",
    .maxKnpBoards = 1,
    .knpPerSlot = false,
    .hasWearBoard = false,
    .remoteGroups = 20,
    .remoteLevelVariables = 12,
    .levelOutputIsEquation = false,
    .predefinedInputs = kPredefinedDorva1,
    .equationOwners = 183,
    .commandEndKind = 20,
    .ledModes = kLedModesDorva1,
    .tableCodes = {0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
    .tickLimitExtraTicks = 0,
    .mimicSectionName = "Mimico",
};

bool isDorva1(const Variant& v) { return v.id == VariantId::Dorva1; }

} // namespace

const Variant& Variant::dorva2() { return kDorva2; }
const Variant& Variant::dorva1() { return kDorva1; }

const Variant* Variant::byNumber(int generation) {
    if (generation == 2) return &kDorva2;
    if (generation == 1) return &kDorva1;
    return nullptr;
}

// Gives "25,0;" for Dorva2 and "20,0;" for Dorva1.
std::string Variant::emptyCommandCode() const { return std::to_string(commandEndKind) + ",0;"; }

// A linear search where the first match wins; a code the list lacks, such as IfSN in Dorva1, gives
// -1.
int Variant::predefinedIndex(std::string_view code) const {
    for (std::size_t i = 0; i < predefinedInputs.size(); ++i)
        if (predefinedInputs[i].code == code) return static_cast<int>(i);
    return -1;
}

// The two numbering schemes are laid out as base offsets per family.
int Variant::powerOutputEquation(int slot, int output, bool suffixB) const {
    const int inBoard = (output - 1) * 2 + (suffixB ? 1 : 0);
    return isDorva1(*this) ? inBoard : slot * 8 + inBoard;
}
int Variant::digitalOutputEquation(int slot, int output) const {
    // Each slot gets 12 numbers from a base just past the power outputs. In Dorva2 that base is 48
    // = 6*8, so slot 2, output 1 gives 72, and 6 slots end at 119, one below the message base.
    return (isDorva1(*this) ? 8 : 48) + slot * 12 + (output - 1);
}
// Each base starts where the block before it ends. Dorva2 rows map to messages 120..134, warnings
// 135..149, LEDs 150..169, records 170..209, manoeuvres 210..213 and mimic 214..222. Every Dorva1
// base is 40 lower.
int Variant::messageEquation(int row) const { return (isDorva1(*this) ? 80 : 120) + row; }
int Variant::warningEquation(int row) const { return (isDorva1(*this) ? 95 : 135) + row; }
int Variant::ledEquation(int row) const { return (isDorva1(*this) ? 110 : 150) + row; }
int Variant::recordEquation(int row) const { return (isDorva1(*this) ? 130 : 170) + row; }
int Variant::openingManoeuvreEquation(int row) const { return (isDorva1(*this) ? 170 : 210) + row; }
int Variant::closingManoeuvreEquation(int row) const { return (isDorva1(*this) ? 172 : 212) + row; }
int Variant::mimicEquation(int row) const { return (isDorva1(*this) ? 174 : 214) + row; }
// Dorva2 rows 0..24 map to 223..247, ending one below equationOwners 248.
int Variant::remoteOutputEquation(int row) const { return isDorva1(*this) ? -1 : 223 + row; }

} // namespace dorva
