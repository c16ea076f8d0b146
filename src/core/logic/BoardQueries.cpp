/*
 * Answers whether parts of a document can be used now, judged from the fitted boards, the remote
 * input type fields and the coil-supervision states. operandAvailable handles equation tokens and
 * uses the other queries for remote and predefined operands.
 */
#include "core/logic/BoardQueries.h"

namespace dorva {

bool remoteInputHasType(const ConfigDocument& doc, int group, char letter) {
    if (group < 0 || static_cast<std::size_t>(group) >= doc.remoteInputTypes.size()) return false;
    const std::string& type = doc.remoteInputTypes.rows[static_cast<std::size_t>(group)].field(col::remoteInput::type);
    // An empty type field matches no letter.
    return !type.empty() && type.front() == letter;
}

bool coilInputsHealthy(const ConfigDocument& doc) {
    for (const Row& row : doc.coilInputs.rows)
        if (row.field(col::coil::state) != "0") return false;
    return true;
}

bool predefinedAvailable(const ConfigDocument& doc, int n) {
    const auto& inputs = doc.variant().predefinedInputs;
    if (n < 0 || static_cast<std::size_t>(n) >= inputs.size()) return false;
    using Needs = PredefinedInput::Needs;
    switch (inputs[static_cast<std::size_t>(n)].needs) {
    case Needs::Nothing: return true;
    case Needs::Knp23: return doc.boards.any(BoardKind::Knp23);
    case Needs::Knc25: return doc.boards.any(BoardKind::Knc25);
    case Needs::HealthyCoil: return coilInputsHealthy(doc);
    }
    return false;
}

bool operandAvailable(const ConfigDocument& doc, const Token& token) {
    switch (token.kind) {
    case kTokenKntInput: return doc.boards.fitted(BoardKind::Knt21, token.slot);
    case kTokenKnpInput:
        // Without per-slot KNP-23 stores, any fitted KNP-23 makes the input available whatever
        // slot the token names.
        return doc.variant().knpPerSlot ? doc.boards.fitted(BoardKind::Knp23, token.slot) : doc.boards.any(BoardKind::Knp23);
    case kTokenRemoteInput: return remoteInputHasType(doc, token.slot, 'N');
    case kTokenPredefined: return predefinedAvailable(doc, token.index);
    default: return true;
    }
}

} // namespace dorva
