// folder: every unit's file of a folder read at once, every link between units checked.

#include "CommandRegistry.h"
#include "Options.h"
#include "core/substation/FolderText.h"
#include "core/text/Utf8.h"

#include <iostream>

namespace dorva::cli {
namespace {

int folderCommand(const Arguments& args) {
    Options o(args, {}, {"--json", "--dot"});
    if (!o.ok()) return usageError("folder", o.error());
    if (o.positionals().size() != 1) return usageError("folder", "se espera CARPETA");
    if (o.flag("--json") && o.flag("--dot")) return usageError("folder", "--json y --dot no van juntos");
    const FolderReport report = readFolder(o.positionals()[0]);
    // A non-empty problem means the folder itself could not be read, so nothing is printed on
    // stdout and the exit code is 2. The path is passed through shownText before it is echoed.
    if (!report.problem.empty()) {
        std::cerr << "Error: " << shownText(o.positionals()[0]) << ": " << report.problem << '\n';
        return 2;
    }
    // --json and --dot were refused together above, so exactly one of the three output forms is
    // written.
    if (o.flag("--json"))
        std::cout << folderJson(report) << '\n';
    else if (o.flag("--dot"))
        std::cout << folderDot(report);
    else
        for (const std::string& line : folderLines(report)) std::cout << line << '\n';
    // Exit 1 means the folder was read but its report is not clean, so 0, 1 and 2 tell apart
    // success, findings and unreadable input.
    return report.clean() ? 0 : 1;
}

const RegisterCommand registerFolder("folder",
                                     "folder CARPETA [--json|--dot]   todas las unidades de la carpeta y sus vínculos "
                                     "(0 todo correcto, 1 con faltas, 2 carpeta ilegible)",
                                     folderCommand);

} // namespace
} // namespace dorva::cli
