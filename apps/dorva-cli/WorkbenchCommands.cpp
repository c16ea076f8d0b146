// xref and lint: where every input is used, and the review of the equations.

#include "CommandRegistry.h"
#include "Options.h"
#include "Session.h"
#include "core/workbench/CrossReference.h"
#include "core/workbench/EquationReview.h"

#include <filesystem>
#include <iostream>

namespace dorva::cli {
namespace {

// A negative equation marks a use outside any equation and prints "-"; equation 7 prints "#7".
std::string equationColumn(const RowPlace& place) {
    return place.equation < 0 ? std::string("-") : "#" + std::to_string(place.equation);
}

// "--help" alone prints the command's usage and what it prints; true when it did.
bool printedHelp(const Arguments& args, const char* name, const char* details) {
    // Help is shown only when "--help" or "-h" is the sole argument; with anything else the
    // arguments go through Options as usual.
    if (args.size() != 1 || (args[0] != "--help" && args[0] != "-h")) return false;
    // at() throws if the name is not registered; main turns that exception into exit 2.
    std::cout << "uso: dorva-cli " << commands().at(name).usage << "\n\n" << details;
    return true;
}

int xrefCommand(const Arguments& args) {
    if (printedHelp(args, "xref",
                    "Una línea por uso, separada por tabuladores: identificador, #ecuación (o - donde el uso\n"
                    "no es una ecuación), fila, página. V y F son constantes y no se listan.\n"
                    "Con --unused, una línea por identificador que existe y no se usa en ninguna parte.\n"
                    "Sale con 0; con 2 si el archivo no se puede leer.\n"))
        return 0;
    Options o(args, {"--variant"}, {"--unused"});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("xref", o.error());
    if (o.positionals().size() != 1) return usageError("xref", "se espera ARCHIVO");
    const auto workspace = loadWorkspace(*variant, o.positionals()[0]);
    if (!workspace) return 2;
    // The pick lists read by the workspace's hooks take part, so uses in them are counted too.
    const CrossReference xref = crossReference(workspace->document(), workspace->pickLists());
    // --unused replaces the usage listing entirely and always exits 0.
    if (o.flag("--unused")) {
        for (const std::string& name : unusedIdentifiers(xref)) std::cout << name << '\n';
        return 0;
    }
    // One tab-separated line per use; an identifier with no uses prints nothing here.
    for (const IdentifierUses& id : xref.identifiers)
        for (const InputUse& use : id.uses)
            std::cout << id.identifier << '\t' << equationColumn(use.place) << '\t' << use.place.row << '\t'
                      << use.place.page << '\n';
    return 0;
}

int lintCommand(const Arguments& args) {
    if (printedHelp(args, "lint",
                    "Una línea por observación, separada por tabuladores: fila, #ecuación (o -), código\n"
                    "(mezcla-y-o, operando-repetido, constante, siempre-igual, retardo-cero,\n"
                    "ecuacion-duplicada, vinculo-tipo) y texto. Las observaciones no impiden guardar,\n"
                    "comprobar ni transmitir. Los archivos vinculados se buscan en la carpeta de ARCHIVO.\n"
                    "Sale con 0 sin observaciones, con 1 si hay alguna (un script puede detenerse en ellas)\n"
                    "y con 2 si el archivo no se puede leer.\n"))
        return 0;
    Options o(args, {"--variant"}, {});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("lint", o.error());
    if (o.positionals().size() != 1) return usageError("lint", "se espera ARCHIVO");
    const std::string& path = o.positionals()[0];
    const auto workspace = loadWorkspace(*variant, path);
    if (!workspace) return 2;
    // Linked files are looked up beside ARCHIVO: "cfg/a.qx2" gives "cfg", and a bare "a.qx2" gives
    // an empty parent, which becomes "." (the current directory).
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::vector<Finding> findings = reviewEquations(workspace->document(), folder.empty() ? "." : folder);
    for (const Finding& f : findings)
        std::cout << f.place.row << '\t' << equationColumn(f.place) << '\t' << f.code << '\t' << f.text << '\n';
    // Any finding at all gives 1, so a script can stop on it, even though findings do not block
    // saving.
    return findings.empty() ? 0 : 1;
}

// Both commands register at static initialisation; the usage text here is what printedHelp and
// main's listing print.
const RegisterCommand registerXref("xref", "xref [--variant 1|2] [--unused] ARCHIVO   dónde se usa cada entrada",
                                   xrefCommand);
const RegisterCommand registerLint("lint", "lint [--variant 1|2] ARCHIVO   revisión de las ecuaciones", lintCommand);

} // namespace
} // namespace dorva::cli
