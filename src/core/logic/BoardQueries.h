#pragma once
// What the fitted boards, the remote input types and the coil-supervision states allow: the
// questions the equation language, the pickers and the checker ask of the document.

#include "core/document/ConfigDocument.h"
#include "core/logic/EquationCode.h"

namespace dorva {

// The remote input of `group` has the type whose first letter is `letter` ('A', 'M' or 'N').
bool remoteInputHasType(const ConfigDocument& doc, int group, char letter);

// Every coil-supervision row is judged correct.
bool coilInputsHealthy(const ConfigDocument& doc);

// Whether predefined input number `n` can be used with the boards as they stand.
bool predefinedAvailable(const ConfigDocument& doc, int n);

// Whether an operand token names a point that exists now (non-operands always do).
bool operandAvailable(const ConfigDocument& doc, const Token& token);

} // namespace dorva
