// new, normalize, subset: the configuration file itself.

#include "CommandRegistry.h"
#include "Options.h"
#include "Session.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/FileAccess.h"
#include "core/logic/fields/DisplayText.h"
#include "core/text/Cp1252.h"

#include <iostream>

namespace dorva::cli {
namespace {

int newCommand(const Arguments& args) {
    Options o(args, {"--variant", "--location", "-o"}, {});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("new", o.error());
    const auto out = o.value("-o");
    if (!out || !o.positionals().empty()) return usageError("new", "se espera -o ARCHIVO");
    ConfigDocument doc(*variant, '.');
    // The location is held as typed, as the location dialog hands it over, and refused where the
    // dialog would not have taken it.
    if (const auto location = o.value("--location")) {
        const FieldResult taken = checkLocation(*location);
        if (!taken.accepted) return usageError("new", taken.message->text);
        doc.location = taken.text;
    }
    return saveConfiguration(doc, *out) ? 0 : 1;
}

int normalizeCommand(const Arguments& args) {
    Options o(args, {"--variant", "-o"}, {});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("normalize", o.error());
    const auto out = o.value("-o");
    if (!out || o.positionals().size() != 1) return usageError("normalize", "se espera ARCHIVO -o SALIDA");
    const std::string& in = o.positionals()[0];
    ReadNotes notes;
    const auto workspace = loadWorkspace(*variant, in, &notes);
    if (!workspace) return 2;
    // A cut file would be written back whole-looking, its lost keys at their defaults.
    if (notes.groupCut) {
        std::cerr << "Error: " << in << " está cortado dentro de un grupo; no se escribe " << *out << '\n';
        return 1;
    }
    // A rewrite in place must not lose what reading could not keep: the file stays as it was.
    if (notes.changedValues && sameFile(in, *out)) {
        std::cerr << "Error: la lectura de " << in << " cambió valores; no se reescribe sobre la entrada\n";
        return 1;
    }
    return saveConfiguration(workspace->document(), *out) ? 0 : 1;
}

int subsetCommand(const Arguments& args) {
    Options o(args, {"--variant"}, {});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("subset", o.error());
    if (o.positionals().size() != 1) return usageError("subset", "se espera ARCHIVO");
    const auto doc = loadConfiguration(*variant, o.positionals()[0]);
    if (!doc) return 2;
    for (const auto& line : writeConfiguration(*doc, true)) std::cout << line << '\n';
    return 0;
}

const RegisterCommand registerNew("new", "new [--variant 1|2] [--location TEXTO] -o ARCHIVO   configuración nueva",
                                  newCommand);
const RegisterCommand registerNormalize("normalize", "normalize [--variant 1|2] ARCHIVO -o SALIDA   lee y vuelve a escribir",
                                        normalizeCommand);
const RegisterCommand registerSubset("subset", "subset [--variant 1|2] ARCHIVO   grupos que recibe el equipo",
                                     subsetCommand);

} // namespace
} // namespace dorva::cli
