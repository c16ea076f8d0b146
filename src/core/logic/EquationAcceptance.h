#pragma once
// The equation editor's acceptance check: read the typed text, compile it against the free
// function blocks, book its element places, and give back the canonical text and code, or the
// message and the part of the text to select.

#include "core/common/Message.h"
#include "core/logic/Interprete.h"
#include "core/logic/Supervision.h"

#include <optional>
#include <string>
#include <string_view>

namespace dorva {

inline constexpr const char* kMessageTooManyElements = "Demasiados elementos configurados en la ecuacion";
inline constexpr const char* kMessageNotRecognised = "Cadena no reconocida en la ecuación ";
inline constexpr const char* kMessageNotAvailable = "Uso de recurso no definido";
inline constexpr const char* kMessageSyntax = "Error de sintaxis";
inline constexpr const char* kMessageNoBlocks = "Error de funciones";

struct EquationCheck {
    bool accepted = false;
    // Once the text was read: its equation code and the code's canonical text. The editor takes
    // them only when accepted.
    std::string code;
    std::string text;
    std::optional<Message> message;
    // Characters of the typed text to select (from the error on), when the text could not be read.
    std::optional<std::pair<std::size_t, std::size_t>> selection; // start and length

    // What each stage gave, for callers that report them.
    int readResult = 0;
    std::size_t errorOffset = 0; // in the trimmed text
    int elements = 0;
    std::optional<int> compileResult;
};

EquationCheck acceptEquation(const ConfigDocument& doc, Interprete& interpreter, Supervision& checker, int equation,
                             std::string_view typed);

} // namespace dorva
