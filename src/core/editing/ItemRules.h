#pragma once
// Small rules of the item dialogs that do not belong to one field kind.

#include "core/document/ConfigDocument.h"
#include "core/logic/fields/FieldResult.h"

#include <string>
#include <string_view>

namespace dorva {

// A double click on the LED mode list: "Logico" and "Oscilador" swap, "Anunciador" and no
// selection (-1) give "Oscilador" and "Logico". Within two modes the same rule swaps them.
int toggledLedMode(int index);

// The maximum value of a measurement is typed only for a remote analog input (second character
// 'n'); an input of the current acquisition board ('a') takes 1.2 x the nominal current.
bool maximumIsTyped(std::string_view input);
// What the maximum-value field shows once `input` was picked, from what it showed before.
std::string maximumAfterPick(const ConfigDocument& doc, std::string_view input, std::string shown);
// Leaving the field: a whole number from 0 to 9999, or nothing.
FieldResult checkMeasurementMaximum(std::string_view text);

} // namespace dorva
