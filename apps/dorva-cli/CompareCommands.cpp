// diff: the differences between two configurations, one a line.

#include "CommandRegistry.h"
#include "Options.h"
#include "core/fileformat/ConfigComparison.h"

#include <iostream>

namespace dorva::cli {

// Writes each difference on stdout through differenceLine. When the comparison kept only some, a
// positive omitted count adds one closing line saying how many were left out. runVerifiedTransfer
// also calls this to list the values the unit holds differently.
void printDifferences(const Comparison& comparison) {
    for (const ValueDifference& d : comparison.differences)
        std::cout << differenceLine(d) << '\n';
    if (comparison.omitted > 0) std::cout << omittedLine(comparison.omitted) << '\n';
}

namespace {

int diffCommand(const Arguments& args) {
    Options o(args, {"--variant"}, {"--all"});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("diff", o.error());
    if (o.positionals().size() != 2) return usageError("diff", "se esperan dos archivos");
    // --all is passed on as allGroups, so without it the comparison covers only the groups its
    // default takes.
    const FileComparison comparison = compareConfigurationFiles(*variant, o.positionals()[0], o.positionals()[1],
                                                                CompareOptions{.allGroups = o.flag("--all")});
    // A refusal means one of the files could not be read. Its message goes to stderr and the exit
    // code is 2, before any difference is printed.
    if (comparison.refusal) {
        printMessage(*comparison.refusal);
        return 2;
    }
    printDifferences(comparison);
    return comparison.differences.empty() ? 0 : 1;
}

const RegisterCommand registerDiff(
    "diff",
    "diff [--variant 1|2] [--all] A B   diferencias entre dos configuraciones (.qx2/.qxc); sale con 0 si son "
    "iguales, 1 si difieren, 2 si un archivo no se puede leer",
    diffCommand);

} // namespace
} // namespace dorva::cli
