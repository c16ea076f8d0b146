// check, report: the error report and the general report of a configuration.

#include "CommandRegistry.h"
#include "Options.h"
#include "Session.h"
#include "core/common/LocalTime.h"
#include "core/fileformat/ConfigFile.h"
#include "core/reports/ErrorReportHook.h"
#include "core/reports/GeneralReport.h"
#include "core/reports/RtfWriter.h"

#include <filesystem>
#include <iostream>

namespace dorva::cli {
namespace {

// Loads the file and runs the full check with the error report plugged in; nullptr when the file
// cannot be read (its message already printed).
std::unique_ptr<Workspace> loadChecked(const Variant& variant, const std::string& path, ErrorReport& last) {
    // Each report the hook delivers overwrites `last`, so the caller keeps the one from the full
    // check on every table code.
    auto workspace = loadWorkspace(variant, path);
    if (!workspace) return nullptr;
    // The hook holds a reference to `last`, so the caller's ErrorReport must outlive any check run
    // through this workspace.
    installErrorReport(*workspace, [&last](const ErrorReport& report) { last = report; });
    workspace->checkTable(variant.tableCodes.all);
    return workspace;
}

int checkCommand(const Arguments& args) {
    Options o(args, {"--variant"}, {});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("check", o.error());
    if (o.positionals().size() != 1) return usageError("check", "se espera ARCHIVO");
    ErrorReport report;
    // The returned workspace is only tested for null and dropped at once, because the captured
    // report is all that check needs.
    if (!loadChecked(*variant, o.positionals()[0], report)) return 2;
    for (const auto& line : report.lines) std::cout << line << '\n';
    // The exit code follows errorFree: 0 without errors, 1 with them. The report lines are printed
    // either way.
    return report.errorFree ? 0 : 1;
}

int reportCommand(const Arguments& args) {
    Options o(args, {"--variant", "-o"}, {});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("report", o.error());
    const auto out = o.value("-o");
    if (!out || o.positionals().size() != 1) return usageError("report", "se espera ARCHIVO -o SALIDA.rtf");
    const std::string& path = o.positionals()[0];
    // An output that names the input is refused with exit code 2 before anything is read, so the
    // configuration cannot be overwritten by its own report.
    if (outputIsInput(path, *out)) return 2;
    ErrorReport errors;
    const auto workspace = loadChecked(*variant, path, errors);
    if (!workspace) return 2;
    std::error_code ec;
    // The header shows the absolute path. If that cannot be formed, it shows the path as given.
    const auto fullName = std::filesystem::absolute(path, ec);
    // The date and time come from local time as day/month/year and hours:minutes:seconds.
    const ReportHeader header{ec ? path : fullName.string(), localTimeText("%d/%m/%Y"), localTimeText("%H:%M:%S")};
    std::string error;
    // The RTF bytes are saved in one atomic step. On failure, stderr gets the output path and the
    // reason, and the exit code is 1.
    if (!saveBytesAtomically(*out, writeRtf(buildGeneralReport(workspace->document(), header)), &error)) {
        std::cerr << "Error: no se pudo guardar " << *out << ": " << error << '\n';
        return 1;
    }
    return 0;
}

const RegisterCommand registerCheck("check",
                                    "check [--variant 1|2] ARCHIVO   errores de la configuración (0 sin errores, 1 con "
                                    "errores, 2 archivo ilegible)",
                                    checkCommand);
const RegisterCommand registerReport("report", "report [--variant 1|2] ARCHIVO -o SALIDA.rtf   reporte general",
                                     reportCommand);

} // namespace
} // namespace dorva::cli
