#pragma once
// The entries the equation editor and the three pickers offer. Every list starts with one empty
// entry. The editor and the digital input picker show the same four lists.

#include "core/document/ConfigDocument.h"

#include <string>
#include <vector>

namespace dorva {

enum class PickList { KntInputs, KnpInputs, Predefined, RemoteLevel, AnalogRemote, KncInputs, Commands };

struct PickLists {
    explicit PickLists(const Variant& variant);

    std::vector<std::string> kntInputs;          // "Entradas KNT-21"
    std::vector<std::string> knpInputs;          // "Entradas KNP-23"
    std::vector<std::string> predefinedInputs;   // "Entradas Predefinidas", filled once
    std::vector<std::string> remoteLevelInputs;  // "Entradas Remotas" of the editor and digital picker
    std::vector<std::string> analogRemoteInputs; // "Entradas Remotas" of the analog picker
    std::vector<std::string> kncInputs;          // "Entradas KNC-25"
    std::vector<std::string> commands;           // "Mandos Disponibles"
    std::vector<std::string> wearBoardSlots;     // slot letters offered for the wear-calculation board

    const std::vector<std::string>& list(PickList which) const;

    // The lists the board rebuild refills, left with their empty entry.
    void clearBoardLists();
    // The remote lists, from the remote input types: analog, command and level variables.
    void rebuildRemote(const ConfigDocument& doc);
};

} // namespace dorva
