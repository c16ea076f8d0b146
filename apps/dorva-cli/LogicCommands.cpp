// equation: reads, compiles and books one equation text against the given boards and remote types.

#include "CommandRegistry.h"
#include "Options.h"
#include "core/logic/EquationAcceptance.h"
#include "core/logic/Workspace.h"
#include "core/text/Lines.h"

#include <iostream>
#include <optional>

namespace dorva::cli {
namespace {

// "KNT-21:A,KNP-23:B": each item a board kind and a slot letter; a kind may repeat.
std::optional<FittedBoards> parseBoards(const std::string& list, std::string& error) {
    // Items are trimmed, and empty ones are skipped, so "KNT-21:A,,KNP-23:B" yields two boards.
    FittedBoards boards;
    for (const std::string& item : splitCommaList(list)) {
        const std::string_view text = trimBlanks(item);
        if (text.empty()) continue;
        const std::size_t colon = text.find(':');
        std::optional<BoardKind> kind;
        // The kind is the board whose name equals the text before the colon. An item without a
        // colon never gets a kind and is refused.
        for (BoardKind k : kBoardKinds)
            if (colon != std::string_view::npos && text.substr(0, colon) == boardName(k)) kind = k;
        const std::string_view slot = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
        // The slot must be a single letter from 'A' up to the kind's slot count. For a kind with 3
        // slots, A to C are taken and D is refused.
        if (!kind || slot.size() != 1 || slot[0] < 'A' || slot[0] >= 'A' + slotCount(*kind)) {
            error = "placa no válida: " + std::string(text);
            return std::nullopt;
        }
        // The slot letter becomes a zero-based index, so 'B' marks slot 1.
        boards.set(*kind, slot[0] - 'A', true);
    }
    return boards;
}

int equationCommand(const Arguments& args) {
    Options o(args, {"--variant", "--boards", "--remote-level"}, {"--coil-ok"});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("equation", o.error());
    if (o.positionals().size() != 1) return usageError("equation", "se espera un TEXTO");

    // The document starts from defaults with '.' as the decimal separator. Only the options below
    // change it before the equation is accepted.
    Workspace workspace(*variant, '.');
    ConfigDocument& doc = workspace.document();
    std::string error;
    if (const auto list = o.value("--boards")) {
        const auto boards = parseBoards(*list, error);
        if (!boards) return usageError("equation", error);
        doc.boards = *boards;
    }
    // Each letter marks that remote group's input type as "Nivel", with the row index taken from
    // the letter. 'C' sets row 2. Letters past the variant's last remote letter stop the command
    // with a usage error.
    if (const auto letters = o.value("--remote-level"))
        for (char letter : *letters) {
            if (letter < 'A' || letter > variant->lastRemoteLetter())
                return usageError("equation", std::string("grupo remoto no válido: ") + letter);
            doc.remoteInputTypes.rows[static_cast<std::size_t>(letter - 'A')].field(col::remoteInput::type) = "Nivel";
        }
    // --coil-ok writes "0" into the state of every coil input row.
    if (o.flag("--coil-ok"))
        for (Row& row : doc.coilInputs.rows) row.field(col::coil::state) = "0";

    // The text is always booked as equation 0, and blocksOf reads that same slot afterwards.
    constexpr int kEquation = 0;
    const EquationCheck check =
        acceptEquation(doc, workspace.interpreter(), workspace.checker(), kEquation, o.positionals()[0]);
    std::cout << "read: " << check.readResult << '\n'
              << "offset: " << check.errorOffset << '\n'
              << "elements: " << check.elements << '\n'
              << "code: " << check.code << '\n'
              << "text: " << check.text << '\n'
              << "compile: " << (check.compileResult ? std::to_string(*check.compileResult) : std::string()) << '\n'
              << "blocks: " << workspace.interpreter().blocksOf(kEquation) << '\n';
    if (check.message) printMessage(*check.message);
    // The exit code follows acceptance alone: 0 when accepted, 1 otherwise. Any message goes to
    // stderr just before.
    return check.accepted ? 0 : 1;
}

const RegisterCommand registerEquation(
    "equation",
    "equation [--variant 1|2] [--boards KNT-21:A,...] [--remote-level LETRAS] [--coil-ok] [--] TEXTO   lee y compila una ecuación",
    equationCommand);

} // namespace
} // namespace dorva::cli
