#pragma once
// What the three pickers return on Aceptar: the text and the code built from what their validator
// read. A refused or empty choice returns an empty text and the empty code.

#include "core/document/ConfigDocument.h"

#include <string>
#include <string_view>

namespace dorva {

struct PickedValue {
    std::string text;
    std::string code;
};

PickedValue digitalInputPicked(const ConfigDocument& doc, std::string_view workingText);
PickedValue analogInputPicked(const ConfigDocument& doc, std::string_view workingText);
PickedValue commandPicked(const ConfigDocument& doc, std::string_view workingText);

} // namespace dorva
