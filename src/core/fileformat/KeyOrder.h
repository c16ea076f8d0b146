#pragma once
// Key orders the writer and the reader share.

#include "core/document/ConfigDocument.h"

#include <functional>
#include <string>

namespace dorva {

// Slots whose KNP-23 values the text holds: every digital slot, or the one store of the first generation.
inline int knpSlotsInFile(const Variant& v) { return v.knpPerSlot ? kDigitalSlots : 1; }

// "KNT-21 A": the key of a board position in "[Recursos]".
std::string resourceKey(BoardKind kind, int slot);

// The digital inputs in file order: the KNP-23 inputs, then the KNT-21 inputs, slot by slot.
void forEachDigitalInput(const ConfigDocument& doc,
                         const std::function<void(const std::string&, const DigitalInputEntry&)>& visit);
void forEachDigitalInput(ConfigDocument& doc, const std::function<void(const std::string&, DigitalInputEntry&)>& visit);

// The entries of one remote store in file order, group by group and variable by variable: the level,
// command or analog aliases of the remote inputs ("InA01"), or the associations of the outputs ("OnA01").
void forEachRemoteEntry(ConfigDocument& doc, RemoteKind kind, bool outputs,
                        const std::function<void(const std::string&, RemoteEntry&)>& visit);
void forEachRemoteEntry(const ConfigDocument& doc, RemoteKind kind, bool outputs,
                        const std::function<void(const std::string&, const RemoteEntry&)>& visit);

} // namespace dorva
