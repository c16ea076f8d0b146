#include "core/fileformat/KeyOrder.h"

#include "core/document/Identifiers.h"

namespace dorva {

std::string resourceKey(BoardKind kind, int slot) { return std::string(boardName(kind)) + ' ' + slotLetter(slot); }

void forEachDigitalInput(ConfigDocument& doc, const std::function<void(const std::string&, DigitalInputEntry&)>& visit) {
    const Variant& v = doc.variant();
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

} // namespace dorva
