// text: a configuration as one line per value, for a version-control diff driver.

#include "CommandRegistry.h"
#include "Options.h"
#include "core/fileformat/ConfigComparison.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/fileformat/ProgramOfFile.h"

#include <iostream>
#include <string_view>

namespace dorva::cli {
namespace {

int textCommand(const Arguments& args) {
    Options o(args, {}, {});
    if (!o.ok()) return usageError("text", o.error());
    if (o.positionals().size() != 1) return usageError("text", "se espera un archivo");
    const std::string& path = o.positionals()[0];
    std::string problem;
    const auto text = loadText(path, kMaxConfigurationBytes, &problem);
    if (!text) {
        printMessage(unreadableFileMessage(path, problem));
        return 2;
    }
    // The generation is told by the file, as the launcher tells it: a diff driver names no program.
    const Variant& variant =
        std::string_view(programOfText(*text)) == "dorva1" ? Variant::dorva1() : Variant::dorva2();
    bool listed = false;
    forEachValueLine(variant, *text, [&](const std::string& line) {
        std::cout << line << '\n';
        listed = true;
    });
    // A text with no group at all is shown as it stands: a failing conversion would make the whole
    // diff fail.
    if (!listed)
        for (std::string_view line : *text)
            std::cout << line << '\n';
    return 0;
}

const RegisterCommand registerText("text",
                                   "text ARCHIVO   la configuración como texto, un valor por línea y los códigos "
                                   "descifrados (claves ocultas), para comparar versiones con git diff",
                                   textCommand);

} // namespace
} // namespace dorva::cli
