/*
 * Turns the pick codes into display text and builds them back from a type or group and an index.
 * Decoding reads two-number groups up to the end pair.
 */
#include "core/logic/PickCodes.h"

#include "core/document/Identifiers.h"
#include "core/logic/CodeReader.h"

namespace dorva {

std::string decodeInputCode(const Variant&, std::string_view code, const MessageSink& sink) {
    std::string text;
    // Whatever index the code holds is shown, so that one outside the inputs is judged faulty.
    for (const auto& [type, index] : readNumberGroups<2>(code, kAllGroups, kAnalogInputEnd, sink)) {
        if (type == kAnalogInputKnc)
            text += analogInputKey(index);
        else if (type == kAnalogInputRemote)
            text += remoteInputVariableKey(index, 0);
    }
    return text;
}

std::string decodeCommandCode(const Variant& variant, std::string_view code, const MessageSink& sink) {
    std::string text;
    for (const auto& [group, variable] : readNumberGroups<2>(code, kAllGroups, variant.commandEndKind, sink)) {
        // A group with no letter in this program adds nothing. Its variable is not range-checked.
        if (group >= variant.remoteGroups) continue;
        text += remoteInputVariableKey(group, variable) + " ";
    }
    return text;
}

std::string encodeInputCode(int type, int index) {
    // Example: type 1, index 3 gives "1,3;" followed by the empty input code, which closes the
    // list.
    return std::to_string(type) + ',' + std::to_string(index) + ';' + std::string(kEmptyInputCode);
}

std::string encodeCommandCode(const Variant& variant, int group, int variable) {
    return std::to_string(group) + ',' + std::to_string(variable) + ';' + variant.emptyCommandCode();
}

} // namespace dorva
