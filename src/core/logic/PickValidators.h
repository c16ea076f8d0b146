#pragma once
// Reading a chosen digital input, analog input or command text, as the pickers accept it and as the
// checker judges it. Texts match exactly, case included; surrounding blanks are ignored and an
// empty text reads without error.

#include "core/document/ConfigDocument.h"
#include "core/logic/EquationCode.h"

#include <optional>
#include <string_view>

namespace dorva {

enum PickReadResult : int { kPickRead = 0, kPickNotAvailable = 1, kPickNotRecognised = 2 };

struct DigitalInputPick {
    int result = kPickRead;
    std::optional<Token> token; // the operand read, none for an empty text
};
struct AnalogInputPick {
    int result = kPickRead;
    std::optional<std::pair<int, int>> input; // type and index of the analog input code
};
struct CommandPick {
    int result = kPickRead;
    std::optional<std::pair<int, int>> command; // group and variable
};

// KNP-23 and KNT-21 inputs, remote inputs of type level, predefined inputs.
DigitalInputPick readDigitalInput(const ConfigDocument& doc, std::string_view text);
// IaI1 .. IaI3 while a KNC-25 is fitted, remote inputs of type analog.
AnalogInputPick readAnalogInput(const ConfigDocument& doc, std::string_view text);
// Remote inputs of type command.
CommandPick readCommand(const ConfigDocument& doc, std::string_view text);

} // namespace dorva
