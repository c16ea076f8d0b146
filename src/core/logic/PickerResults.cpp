/*
 * Turns the working text of the digital-input, analog-input and command pickers into the text and
 * code stored on Aceptar. Each picker reads its text through the matching validator in
 * PickValidators and encodes what was read with PickCodes or as a one-token equation.
 */
#include "core/logic/PickerResults.h"

#include "core/logic/PickCodes.h"
#include "core/logic/PickValidators.h"
#include "core/text/Lines.h"

namespace dorva {
namespace {
// The digital and command pickers return the identifier followed by one blank.
std::string withBlank(std::string_view text) { return std::string(trimBlanks(text)) + ' '; }
} // namespace

PickedValue digitalInputPicked(const ConfigDocument& doc, std::string_view workingText) {
    const DigitalInputPick pick = readDigitalInput(doc, workingText);
    // A refusal and an empty text come out the same: an empty text and the empty equation code.
    if (pick.result != kPickRead || !pick.token) return {"", std::string(kEmptyEquationCode)};
    // The chosen operand is stored as an equation of that one token.
    return {withBlank(workingText), encodeEquation({*pick.token})};
}

PickedValue analogInputPicked(const ConfigDocument& doc, std::string_view workingText) {
    const AnalogInputPick pick = readAnalogInput(doc, workingText);
    if (pick.result != kPickRead || !pick.input) return {"", std::string(kEmptyInputCode)};
    // Unlike the other two pickers, the analog text keeps no trailing blank.
    return {std::string(trimBlanks(workingText)), encodeInputCode(pick.input->first, pick.input->second)};
}

PickedValue commandPicked(const ConfigDocument& doc, std::string_view workingText) {
    const CommandPick pick = readCommand(doc, workingText);
    // The empty command code comes from the program variant, not from a constant.
    if (pick.result != kPickRead || !pick.command) return {"", doc.variant().emptyCommandCode()};
    return {withBlank(workingText), encodeCommandCode(doc.variant(), pick.command->first, pick.command->second)};
}

} // namespace dorva
