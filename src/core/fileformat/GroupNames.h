/*
 * Each constant is the exact header line of one group, brackets included. A GroupIndex given some
 * of these headers finds a group only where a line equals one of them, ignoring case, and it
 * treats every other bracketed line as an ordinary line.
 */
#pragma once
// Headers of the groups of the configuration text, in the order they are written.

#include <array>

namespace dorva::group {
// These strings are matched whole. GroupIndex skips any line whose byte length differs from every
// indexed header, so editing a header changes which lines in existing files are recognised as that
// group.
inline constexpr const char* kLedEquations = "[Ecuaciones Leds]";
inline constexpr const char* kLedModes = "[Modos Leds]";
inline constexpr const char* kAnnunciator = "[Anunciador]";
inline constexpr const char* kMimicEquations = "[Ecuaciones Mimico]";
inline constexpr const char* kMimicOptions = "[Opciones Mimico]";
inline constexpr const char* kMeasurementInputs = "[Entradas Medicion]";
inline constexpr const char* kMeasurementValues = "[Valores Medicion]";
inline constexpr const char* kKnpEquations = "[Ecuaciones KNP]";
inline constexpr const char* kKnpCommands = "[Mandos KNP]";
inline constexpr const char* kKnpMonostables = "[Monoestables KNP]";
inline constexpr const char* kWearBoard = "[Memoria y Captura KNP]";
inline constexpr const char* kDigitalInputs = "[Entradas digitales]";
inline constexpr const char* kDigitalOutputEquations = "[Ecuaciones Salidas]";
inline constexpr const char* kDigitalOutputDefaults = "[Valores Defecto]";
// Its keys, in file order, are keys::kAnalogInputs. Because matching ignores case, a file spelling
// it "[Entradas Analogicas]" is found as well.
inline constexpr const char* kAnalogInputs = "[Entradas analogicas]";
inline constexpr const char* kAnalogOutputs = "[Salidas Analogicas]";
inline constexpr const char* kRemoteInputs = "[Entradas Remotas]";
inline constexpr const char* kRemoteOutputs = "[Salidas Remotas]";
inline constexpr const char* kLevelAssociations = "[Ent asoc niveles]";
inline constexpr const char* kCommandAssociations = "[Ent asoc mandos]";
inline constexpr const char* kAnalogAssociations = "[Ent asoc analog]";
// It holds only Location, a display text that is cut at kLocationWidth when read.
inline constexpr const char* kNetwork = "[Datos Red]";
inline constexpr const char* kWarningEquations = "[Ecuaciones Advertencias]";
inline constexpr const char* kWarningTexts = "[Textos Advertencias]";
inline constexpr const char* kMessageEquations = "[Ecuaciones Mensajes]";
inline constexpr const char* kMessageTexts = "[Textos Mensajes]";
inline constexpr const char* kRecordEquations = "[Ecuaciones Registros]";
inline constexpr const char* kRecordCommands = "[Mandos Registros]";
inline constexpr const char* kRecordTexts = "[Textos Registros]";
inline constexpr const char* kRecordModes = "[Modos Registros]";
// Its ten keys, from N to Alias, are keys::kSupervision. Alias is cut at kAliasWidth when read.
inline constexpr const char* kSupervision = "[Parametros Supervision]";
inline constexpr const char* kOpening = "[Maniobra Apertura]";
inline constexpr const char* kClosing = "[Maniobra Cierre]";
inline constexpr const char* kCoilInputs = "[Supervision de Bobina]";
// It holds only Tiempo, taken as a number just as its field holds it.
inline constexpr const char* kCoilOptions = "[Opciones Bobina]";
// Contraste must lie in [0, 100], and MenuDefecto in [-1, last default menu]. When read, a value
// outside its range keeps the field's current value and is reported.
inline constexpr const char* kOptions = "[Opciones]";
inline constexpr const char* kUserKeys = "[Claves Usuarios]";
inline constexpr const char* kUserOptions = "[Opciones Usuarios]";
// With deviceSubset, writeConfiguration stops at this header, so the groups listed after it are
// not among those the unit receives.
inline constexpr const char* kResources = "[Recursos]";
inline constexpr const char* kDigitalInputAliases = "[Alias Ent dig]";
inline constexpr const char* kLevelAliases = "[Alias Entr Rem Nivel]";
inline constexpr const char* kCommandAliases = "[Alias Entr Rem Mando]";
inline constexpr const char* kAnalogAliases = "[Alias Entr Rem analog]";
inline constexpr const char* kKncAliases = "[Alias Entradas KNCI]";
// Nro Serie is written as held. Clave is cut at kKeyWidth when read.
inline constexpr const char* kRemoteAccess = "[Acceso Remoto]";
inline constexpr const char* kVersion = "[Version archivo]";
inline constexpr const char* kRemoteLinks = "[Vinculacion Entradas Remotas]";
// This is the unit's own group. keys::kSystemInformation lists the six keys the file properties
// show, in their order.
inline constexpr const char* kSystemInformation = "[Informacion Sistema]";

// Every header above: the groups a reader of the format may look for.
inline constexpr std::array kAll{
    kLedEquations, kLedModes, kAnnunciator, kMimicEquations, kMimicOptions, kMeasurementInputs, kMeasurementValues,
    kKnpEquations, kKnpCommands, kKnpMonostables, kWearBoard, kDigitalInputs, kDigitalOutputEquations,
    kDigitalOutputDefaults, kAnalogInputs, kAnalogOutputs, kRemoteInputs, kRemoteOutputs, kLevelAssociations,
    kCommandAssociations, kAnalogAssociations, kNetwork, kWarningEquations, kWarningTexts, kMessageEquations,
    kMessageTexts, kRecordEquations, kRecordCommands, kRecordTexts, kRecordModes, kSupervision, kOpening, kClosing,
    kCoilInputs, kCoilOptions, kOptions, kUserKeys, kUserOptions, kResources, kDigitalInputAliases, kLevelAliases,
    kCommandAliases, kAnalogAliases, kKncAliases, kRemoteAccess, kVersion, kRemoteLinks, kSystemInformation};
} // namespace dorva::group
