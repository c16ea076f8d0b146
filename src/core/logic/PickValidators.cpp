/*
 * Reads a picker's text into an input or a command. The text is trimmed first. An empty text reads
 * as kPickRead with no value. A text that names nothing is refused as not recognised, and a name
 * the current boards or remote types lack is refused as not available.
 */
#include "core/logic/PickValidators.h"

#include "core/document/Identifiers.h"
#include "core/logic/BoardQueries.h"
#include "core/logic/PickCodes.h"
#include "core/logic/TokenTable.h"
#include "core/text/Lines.h"

namespace dorva {
namespace {

// The group and variable of "In" + letter + two digits, within the program's remote groups.
std::optional<std::pair<int, int>> remoteVariable(const Variant& v, std::string_view name, int variables) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Only the exact five-character form is accepted. Anything longer, with a letter in place of a
    // digit or with a lowercase "in", is refused.
    if (name.size() != 5 || name.substr(0, 2) != "In" || !digit(name[3]) || !digit(name[4])) return std::nullopt;
    const int group = name[2] - 'A';
    // The two digits count from 1. "InB03" gives group 1 and variable 2, while "InA00" gives -1
    // and is refused.
    const int variable = (name[3] - '0') * 10 + (name[4] - '0') - 1;
    // Any character past the program's last group letter, or before 'A', lands outside
    // 0..remoteGroups-1.
    if (group < 0 || group >= v.remoteGroups || variable < 0 || variable >= variables) return std::nullopt;
    return std::pair{group, variable};
}

} // namespace

DigitalInputPick readDigitalInput(const ConfigDocument& doc, std::string_view text) {
    const std::string_view name = trimBlanks(text);
    if (name.empty()) return {};
    const TokenTable::Entry* entry = TokenTable::of(doc.variant()).operandNamed(name);
    if (!entry) return {kPickNotRecognised, std::nullopt};
    // The name is known but its board or remote input is not set up, which the caller reports
    // apart from an unknown name.
    if (!operandAvailable(doc, entry->token)) return {kPickNotAvailable, std::nullopt};
    return {kPickRead, entry->token};
}

AnalogInputPick readAnalogInput(const ConfigDocument& doc, std::string_view text) {
    const std::string_view name = trimBlanks(text);
    if (name.empty()) return {};
    // The KNC-25 keys are tried first. They are found even without a board fitted, and then
    // refused as not available.
    for (int i = 0; i < 3; ++i)
        if (name == analogInputKey(i)) {
            if (!doc.boards.any(BoardKind::Knc25)) return {kPickNotAvailable, std::nullopt};
            return {kPickRead, std::pair{kAnalogInputKnc, i}};
        }
    // With one variable allowed, only the "01" form of an analog remote input reads.
    const auto remote = remoteVariable(doc.variant(), name, 1);
    if (!remote) return {kPickNotRecognised, std::nullopt};
    if (!remoteInputHasType(doc, remote->first, 'A')) return {kPickNotAvailable, std::nullopt};
    // Only the group is kept as the index. Its single variable needs no number.
    return {kPickRead, std::pair{kAnalogInputRemote, remote->first}};
}

CommandPick readCommand(const ConfigDocument& doc, std::string_view text) {
    const std::string_view name = trimBlanks(text);
    if (name.empty()) return {};
    // Commands allow as many variables per group as level inputs do.
    const auto remote = remoteVariable(doc.variant(), name, doc.variant().remoteLevelVariables);
    if (!remote) return {kPickNotRecognised, std::nullopt};
    if (!remoteInputHasType(doc, remote->first, 'M')) return {kPickNotAvailable, std::nullopt};
    return {kPickRead, remote};
}

} // namespace dorva
