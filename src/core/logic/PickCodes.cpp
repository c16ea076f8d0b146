#include "core/logic/PickCodes.h"

#include "core/document/Identifiers.h"
#include "core/logic/CodeReader.h"

#include <limits>

namespace dorva {
namespace {
constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();
}

std::string decodeInputCode(const Variant& variant, std::string_view code, const MessageSink& sink) {
    std::string text;
    for (const auto& [type, index] : readNumberGroups<2>(code, kUnbounded, kAnalogInputEnd, sink)) {
        if (type == kAnalogInputKnc && index >= 0 && index < 3)
            text += analogInputKey(index);
        else if (type == kAnalogInputRemote && index >= 0 && index < variant.remoteGroups)
            text += remoteInputVariableKey(index, 0);
    }
    return text;
}

std::string decodeCommandCode(const Variant& variant, std::string_view code, const MessageSink& sink) {
    std::string text;
    for (const auto& [group, variable] : readNumberGroups<2>(code, kUnbounded, variant.commandEndKind, sink)) {
        if (group < 0 || group >= variant.remoteGroups) continue;
        const int shown = variant.remoteLevelVariables == 1 ? 0 : variable;
        if (shown < 0 || shown >= variant.remoteLevelVariables) continue;
        text += remoteInputVariableKey(group, shown) + " ";
    }
    return text;
}

std::string encodeInputCode(int type, int index) {
    return std::to_string(type) + ',' + std::to_string(index) + ';' + std::string(kEmptyInputCode);
}

std::string encodeCommandCode(const Variant& variant, int group, int variable) {
    return std::to_string(group) + ',' + std::to_string(variable) + ';' + variant.emptyCommandCode();
}

} // namespace dorva
