/*
 * Builds the option lists the pickers show. The constructor fills the predefined list once from
 * the variant and leaves the others holding only their empty first entry. clearBoardLists and
 * rebuildRemote later refill the board lists and the remote lists, and each first resets its own
 * lists to that single empty entry.
 */
#include "core/logic/PickLists.h"

#include "core/document/Identifiers.h"

namespace dorva {

PickLists::PickLists(const Variant& variant) {
    // Index 0 is the empty entry, so the predefined codes start at index 1.
    predefinedInputs.assign(1, "");
    for (const PredefinedInput& input : variant.predefinedInputs) predefinedInputs.emplace_back(input.code);
    clearBoardLists();
    remoteLevelInputs.assign(1, "");
    analogRemoteInputs.assign(1, "");
    commands.assign(1, "");
}

const std::vector<std::string>& PickLists::list(PickList which) const {
    switch (which) {
    case PickList::KntInputs: return kntInputs;
    case PickList::KnpInputs: return knpInputs;
    case PickList::Predefined: return predefinedInputs;
    case PickList::RemoteLevel: return remoteLevelInputs;
    case PickList::AnalogRemote: return analogRemoteInputs;
    case PickList::KncInputs: return kncInputs;
    case PickList::Commands: return commands;
    }
    // Reached only for a value outside the enumerators.
    return kntInputs;
}

void PickLists::clearBoardLists() {
    for (auto* l : {&kntInputs, &knpInputs, &kncInputs, &wearBoardSlots}) l->assign(1, "");
}

void PickLists::rebuildRemote(const ConfigDocument& doc) {
    // The three remote lists are rebuilt in full each time, so entries of a group whose type has
    // changed do not linger.
    for (auto* l : {&remoteLevelInputs, &analogRemoteInputs, &commands}) l->assign(1, "");
    for (std::size_t g = 0; g < doc.remoteInputTypes.size(); ++g) {
        const std::string& type = doc.remoteInputTypes.rows[g].field(col::remoteInput::type);
        if (type.empty()) continue;
        const int group = static_cast<int>(g);
        std::vector<std::string>* target = nullptr;
        RemoteKind kind = RemoteKind::Level;
        // Only the first letter of the type counts. Any other letter, like an empty type, leaves
        // the group out of every list.
        switch (type.front()) {
        case 'A': target = &analogRemoteInputs; kind = RemoteKind::Analog; break;
        case 'M': target = &commands; kind = RemoteKind::Command; break;
        case 'N': target = &remoteLevelInputs; kind = RemoteKind::Level; break;
        default: continue;
        }
        // Each group adds as many keys as the document gives for its kind, one per variable index
        // from 0.
        for (int x = 0; x < doc.remoteVariables(kind); ++x) target->push_back(remoteInputVariableKey(group, x));
    }
}

} // namespace dorva
