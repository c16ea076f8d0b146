/*
 * Carries an edited row of a board-built table back into the slot store it came from. findPoint
 * recovers the row's slot and terminal by rebuilding keys with the same identifier functions and
 * matching the text, and writeRowToSlotStore copies the row's editable fields into that entry. The
 * row is read from the document's table, so the edit must already be there.
 */
#include "core/editing/SlotStoreSync.h"

#include "core/document/Identifiers.h"

#include <stdexcept>

namespace dorva {
namespace {

struct SlotPoint {
    int slot, point;
};

// The slot and terminal of a key, found by building the keys the rebuild builds, so there is one
// definition of the identifier formats.
template <typename KeyOf> SlotPoint findPoint(const std::string& key, int points, KeyOf keyOf) {
    // Tries kDigitalSlots times `points` keys; the first match wins. A key no slot and terminal
    // produce is a program error, so it throws instead of writing some other entry.
    for (int slot = 0; slot < kDigitalSlots; ++slot)
        for (int point = 0; point < points; ++point)
            if (keyOf(slot, point) == key) return {slot, point};
    throw std::logic_error("no slot point has the key " + key);
}

} // namespace

void writeRowToSlotStore(ConfigDocument& doc, TableId table, const std::string& key) {
    const Variant& v = doc.variant();
    const Row& row = tableOf(doc, table).at(key);
    switch (table) {
    case TableId::PowerOutputs: {
        const auto [slot, output] =
            findPoint(key, 8, [&v](int s, int o) { return powerOutputKey(v, s, o); });
        PowerOutputEntry& entry = doc.knpStore(slot).outputs[output];
        entry.equationCode = row.field(col::powerOutput::code);
        entry.commandCode = row.field(col::powerOutput::commandCode);
        break;
    }
    case TableId::Monostables: {
        const auto [slot, m] = findPoint(key, 4, [&v](int s, int o) { return monostableKey(v, s, o); });
        doc.knpStore(slot).monostableTimes[m] = row.field(col::monostable::time);
        break;
    }
    // One value for the whole document, so the key plays no part and no search is made.
    case TableId::WearBoard: doc.stores.wearBoardSlot = row.field(col::wearBoard::letter); break;
    case TableId::DigitalInputs: {
        DigitalInputEntry* entry = nullptr;
        // Keys longer than two characters with 'S' third are sought among the two inputs per slot
        // of knpStore; all others among the twelve of stores.knt.
        if (key.size() > 2 && key[2] == 'S') {
            const auto [slot, input] = findPoint(key, 2, [&v](int s, int i) { return knpInputKey(v, s, i); });
            entry = &doc.knpStore(slot).inputs[input];
        } else {
            const auto [slot, input] = findPoint(key, 12, [](int s, int i) { return kntInputKey(s, i); });
            entry = &doc.stores.knt[slot].inputs[input];
        }
        entry->filterTime = row.field(col::digitalInput::filterTime);
        entry->description = row.field(col::digitalInput::description);
        break;
    }
    case TableId::DigitalOutputs: {
        const auto [slot, output] = findPoint(key, 12, [](int s, int o) { return digitalOutputKey(s, o); });
        DigitalOutputEntry& entry = doc.stores.kns[slot].outputs[output];
        entry.equationCode = row.field(col::digitalOutput::code);
        entry.defaultValue = row.field(col::digitalOutput::defaultValue);
        break;
    }
    case TableId::AnalogInputs:
        // Three fixed keys are compared in turn; unlike findPoint, a key matching none writes
        // nothing and does not throw.
        for (int i = 0; i < 3; ++i)
            if (analogInputKey(i) == key) doc.stores.analogInputAliases[i] = row.field(col::analogInput::alias);
        break;
    // Any other table, the analog outputs included, is left as it is.
    default: break;
    }
}

} // namespace dorva
