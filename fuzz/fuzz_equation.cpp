// Feeds arbitrary bytes to the equation language: as a typed text (read, encode, compile, book,
// judge) and as a stored code (decode as equation, input and command code, compile).

#include "core/logic/EquationAcceptance.h"
#include "core/logic/EquationParser.h"
#include "core/logic/PickCodes.h"
#include "core/logic/PickValidators.h"
#include "core/logic/Workspace.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// One workspace per program, reused: the fuzzer's inputs also exercise the pools as they fill.
dorva::Workspace& workspaceFor(bool first) {
    static auto dorva2 = std::make_unique<dorva::Workspace>(dorva::Variant::dorva2(), ',');
    static auto dorva1 = std::make_unique<dorva::Workspace>(dorva::Variant::dorva1(), ',');
    return first ? *dorva1 : *dorva2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    using namespace dorva;
    Workspace& ws = workspaceFor(data[0] & 1);
    ConfigDocument& doc = ws.document();
    for (std::size_t k = 0; k < 5; ++k) doc.boards.masks[k] = static_cast<std::uint8_t>(data[1] >> k & 0x7f);
    for (std::size_t g = 0; g < doc.remoteInputTypes.size(); ++g)
        doc.remoteInputTypes.rows[g].field(col::remoteInput::type) = (data[2] >> (g % 8) & 1) ? "Nivel" : "Mando";
    const int equation = data[3] % doc.variant().equationOwners;
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
    const MessageSink quiet = [](const Message&) {};

    const ParsedEquation parsed = parseText(doc, text);
    if (parsed.result == kParseRead) {
        const std::string code = encodeEquation(parsed.tokens);
        ws.interpreter().compile(code, equation, quiet);
        // The canonical text reads back to the same code.
        if (encodeEquation(parseText(doc, decodeEquation(doc.variant(), code, quiet)).tokens) != code) __builtin_trap();
    }
    acceptEquation(doc, ws.interpreter(), ws.checker(), equation, text);
    ws.checker().checkEquation(text, equation);
    readDigitalInput(doc, text);
    readAnalogInput(doc, text);
    readCommand(doc, text);

    decodeEquation(doc.variant(), text, quiet);
    decodeInputCode(doc.variant(), text, quiet);
    decodeCommandCode(doc.variant(), text, quiet);
    ws.interpreter().compile(text, equation, quiet);
    if (ws.interpreter().freeBlocks() < 0 || ws.checker().pool().freePlaces() < 0) __builtin_trap();
    return 0;
}
