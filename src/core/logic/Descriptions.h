#pragma once
// The descriptions the equation editor and the pickers show for an entry of their lists and for a
// word of the typed equation.

#include "core/document/ConfigDocument.h"
#include "core/logic/PickLists.h"

#include <string>
#include <string_view>

namespace dorva {

inline constexpr const char* kDelayPrefix = "Tiempo de retardo: ";
inline constexpr const char* kUnknownElement = "No se conoce el elemento seleccionado";

// The description of an entry of one of the lists: the digital input row's description, the
// predefined input's description, the remote variable's alias, or the analog input row's alias;
// nothing for a list's empty first entry.
std::string describeEntry(const ConfigDocument& doc, PickList list, std::string_view entry);

// "Función lógica AND" .. "Función lógica TIMER" for the operator codes "&", "#", "!", "TR"; else "".
std::string operatorDescription(std::string_view word);

// The description of a word selected in the editor's field, looked up in the editor's lists, then
// among the operators, then as a delay.
std::string describeWord(const ConfigDocument& doc, const PickLists& lists, std::string_view word);

} // namespace dorva
