/*
 * Rebuilds the shown board tables and the board pick lists from the per-slot stores. Rebuild::run
 * clears them all, then walks the KNP-23, KNT-21, KNS-22, KNC-25 and KNA-24 slots in turn. It adds
 * rows for fitted boards, resets the stores of empty slots and sets BoardTablesShown flags for the
 * tables it fills. Codes are decoded for display, and any decoding messages go to the sink.
 */
#include "core/logic/BoardRebuild.h"

#include "core/document/Identifiers.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"

namespace dorva {
namespace {

class Rebuild {
public:
    Rebuild(ConfigDocument& doc, PickLists& lists, const MessageSink& sink)
        : doc_(doc), v_(doc.variant()), lists_(lists), sink_(sink) {}

    BoardTablesShown run();

private:
    void knpInputs(int slot, const KnpStore& store);
    void knpOutputs(int slot, const KnpStore& store);
    void resetKnp(KnpStore& store, bool monostablesToo);

    ConfigDocument& doc_;
    const Variant& v_;
    PickLists& lists_;
    const MessageSink& sink_;
    BoardTablesShown shown_;
};

void Rebuild::knpInputs(int slot, const KnpStore& store) {
    shown_.digitalInputs = true;
    for (int i = 0; i < 2; ++i) {
        const std::string key = knpInputKey(v_, slot, i);
        // Each row takes the stored filter time and description followed by two fixed "2" fields.
        // The key also goes into the KNP pick list.
        doc_.digitalInputs.add(key, {store.inputs[i].filterTime, store.inputs[i].description, "2", "2"});
        lists_.knpInputs.push_back(key);
    }
}

void Rebuild::knpOutputs(int slot, const KnpStore& store) {
    for (int o = 0; o < 8; ++o) {
        const PowerOutputEntry& e = store.outputs[o];
        doc_.powerOutputs.add(powerOutputKey(v_, slot, o),
                              {decodeEquation(v_, e.equationCode, sink_), decodeCommandCode(v_, e.commandCode, sink_),
                               e.equationCode, e.commandCode, "2", "2"});
    }
    for (int m = 0; m < 4; ++m) doc_.monostables.add(monostableKey(v_, slot, m), {store.monostableTimes[m], "2"});
}

void Rebuild::resetKnp(KnpStore& store, bool monostablesToo) {
    store.inputs.fill(DigitalInputEntry{});
    // Outputs return to the empty equation and the variant's empty command code, so a board fitted
    // later starts with no logic.
    store.outputs.fill(PowerOutputEntry{std::string(kEmptyEquationCode), v_.emptyCommandCode()});
    if (monostablesToo) store.monostableTimes.fill("0");
}

BoardTablesShown Rebuild::run() {
    const FittedBoards& boards = doc_.boards;
    lists_.clearBoardLists();
    for (Table* t : {&doc_.powerOutputs, &doc_.monostables, &doc_.wearBoard, &doc_.digitalInputs, &doc_.digitalOutputs,
                     &doc_.analogInputs, &doc_.analogOutputs})
        t->clear();

    // With per-slot stores, each fitted KNP-23 gets its own input rows. The wear-board table gets
    // one row, with the letters of the fitted slots as its choices.
    if (v_.knpPerSlot) {
        for (int s = 0; s < kDigitalSlots; ++s)
            if (boards.fitted(BoardKind::Knp23, s)) knpInputs(s, doc_.knpStore(s));
        if (v_.hasWearBoard) {
            shown_.wearBoard = true;
            // Only the first character of the stored slot is shown; "BC" would show as "B".
            doc_.wearBoard.add("KNP-23", {doc_.stores.wearBoardSlot.substr(0, 1), "2"});
            for (int s = 0; s < kDigitalSlots; ++s)
                if (boards.fitted(BoardKind::Knp23, s)) lists_.wearBoardSlots.emplace_back(1, slotLetter(s));
        }
        // Monostable times outlive their board; everything else of an empty slot starts afresh.
        for (int s = 0; s < kDigitalSlots; ++s) {
            if (boards.fitted(BoardKind::Knp23, s)) {
                shown_.powerOutputs = true;
                knpOutputs(s, doc_.knpStore(s));
            } else {
                resetKnp(doc_.knpStore(s), false);
            }
        }
    } else {
        // One board's values, whatever its slot: its rows stand while it is fitted, and are emptied
        // with it when it goes.
        KnpStore& store = doc_.knpStore(0);
        if (boards.any(BoardKind::Knp23)) {
            shown_.powerOutputs = true;
            knpInputs(0, store);
        } else {
            resetKnp(store, true);
        }
        // Store 0's outputs are listed even with no board fitted. In that case they have just been
        // reset, and shown_.powerOutputs stays unset.
        knpOutputs(0, store);
    }

    for (int s = 0; s < kDigitalSlots; ++s) {
        KntStore& store = doc_.stores.knt[s];
        if (!boards.fitted(BoardKind::Knt21, s)) {
            // An empty slot's inputs are blanked so a board fitted there later starts without
            // them.
            store.inputs.fill(DigitalInputEntry{});
            continue;
        }
        shown_.digitalInputs = true;
        for (int i = 0; i < 12; ++i) {
            const std::string key = kntInputKey(s, i);
            doc_.digitalInputs.add(key, {store.inputs[i].filterTime, store.inputs[i].description, "2", "2"});
            lists_.kntInputs.push_back(key);
        }
    }

    for (int s = 0; s < kDigitalSlots; ++s) {
        KnsStore& store = doc_.stores.kns[s];
        if (!boards.fitted(BoardKind::Kns22, s)) {
            store.outputs.fill(DigitalOutputEntry{std::string(kEmptyEquationCode), "Abierto"});
            continue;
        }
        shown_.digitalOutputs = true;
        for (int o = 0; o < 12; ++o) {
            const DigitalOutputEntry& e = store.outputs[o];
            doc_.digitalOutputs.add(digitalOutputKey(s, o),
                                    {decodeEquation(v_, e.equationCode, sink_), e.defaultValue, e.equationCode, "2", "2"});
        }
    }

    for (int s = 0; s < kAnalogSlots; ++s) {
        if (!boards.fitted(BoardKind::Knc25, s)) continue;
        shown_.analogInputs = true;
        for (int i = 0; i < 3; ++i) {
            // The rows come from one document-wide alias array and are keyed by input alone, not
            // by slot.
            doc_.analogInputs.add(analogInputKey(i), {doc_.stores.analogInputAliases[i], "2"});
            lists_.kncInputs.push_back(analogInputKey(i));
        }
    }
    // Aliases are cleared only when no KNC-25 is fitted in any slot.
    if (!boards.any(BoardKind::Knc25)) doc_.stores.analogInputAliases.fill("");

    for (int s = 0; s < kAnalogSlots; ++s) {
        KnaStore& store = doc_.stores.kna[s];
        if (!boards.fitted(BoardKind::Kna24, s)) {
            store.inputCodes.fill(std::string(kEmptyInputCode));
            continue;
        }
        shown_.analogOutputs = true;
        for (int o = 0; o < 6; ++o)
            doc_.analogOutputs.add(analogOutputKey(s, o), {decodeInputCode(v_, store.inputCodes[o], sink_), "2"});
    }
    return shown_;
}

} // namespace

BoardTablesShown rebuildBoardTables(ConfigDocument& doc, PickLists& lists, const MessageSink& sink) {
    return Rebuild(doc, lists, sink).run();
}

} // namespace dorva
