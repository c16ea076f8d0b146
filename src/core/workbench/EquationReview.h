#pragma once
// The review of the equations: findings that never block saving, checking or transmitting (they
// are not the checker's errors), each with its row, a stable code and a short text.

#include "core/workbench/InputFields.h"

#include <string>
#include <vector>

namespace dorva {

struct Finding {
    RowPlace place;
    std::string code; // mezcla-y-o, operando-repetido, constante, siempre-igual, retardo-cero,
                      // ecuacion-duplicada, vinculo-tipo
    std::string text;
};

// Every finding of the document, field by field in page order, then the remote input links.
// `folder` is where the linked units' files are read from, as the link dialog reads them.
std::vector<Finding> reviewEquations(const ConfigDocument& doc, const std::string& folder);

} // namespace dorva
