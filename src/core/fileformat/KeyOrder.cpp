/*
 * Walks the digital inputs and the remote entries of a document in the order their keys stand in
 * the text, handing each key with its entry to a visitor. The const overloads cast const away and
 * forward to the mutable ones, passing each entry on as const.
 */
#include "core/fileformat/KeyOrder.h"

#include "core/document/Identifiers.h"

namespace dorva {

std::string resourceKey(BoardKind kind, int slot) { return std::string(boardName(kind)) + ' ' + slotLetter(slot); }

void forEachDigitalInput(ConfigDocument& doc, const std::function<void(const std::string&, DigitalInputEntry&)>& visit) {
    const Variant& v = doc.variant();
    // Two inputs per slot over knpSlotsInFile slots come first, then twelve per KNT-21 slot over
    // all kDigitalSlots. This holds whether or not a board is fitted.
    for (int s = 0; s < knpSlotsInFile(v); ++s)
        for (int i = 0; i < 2; ++i) visit(knpInputKey(v, s, i), doc.knpStore(s).inputs[i]);
    for (int s = 0; s < kDigitalSlots; ++s)
        for (int i = 0; i < 12; ++i) visit(kntInputKey(s, i), doc.stores.knt[s].inputs[i]);
}

void forEachDigitalInput(const ConfigDocument& doc,
                         const std::function<void(const std::string&, const DigitalInputEntry&)>& visit) {
    forEachDigitalInput(const_cast<ConfigDocument&>(doc),
                        [&](const std::string& key, DigitalInputEntry& e) { visit(key, e); });
}

void forEachRemoteEntry(ConfigDocument& doc, RemoteKind kind, bool outputs,
                        const std::function<void(const std::string&, RemoteEntry&)>& visit) {
    for (int g = 0; g < doc.variant().remoteGroups; ++g) {
        auto& entries = outputs ? doc.remoteOutputAssociations(kind, g) : doc.remoteInputAliases(kind, g);
        for (std::size_t x = 0; x < entries.size(); ++x) {
            // The variable number is the entry's index in its group, so the keys follow the size
            // of the store.
            const int variable = static_cast<int>(x);
            visit(outputs ? remoteOutputVariableKey(g, variable) : remoteInputVariableKey(g, variable), entries[x]);
        }
    }
}

void forEachRemoteEntry(const ConfigDocument& doc, RemoteKind kind, bool outputs,
                        const std::function<void(const std::string&, const RemoteEntry&)>& visit) {
    forEachRemoteEntry(const_cast<ConfigDocument&>(doc), kind, outputs,
                       [&](const std::string& key, RemoteEntry& e) { visit(key, e); });
}

} // namespace dorva
