// simulate: runs a scenario against a configuration's logic and checks its expectations.

#include "CommandRegistry.h"
#include "Options.h"
#include "Session.h"
#include "core/fileformat/FileAccess.h"
#include "core/workbench/ScenarioRun.h"

#include <iostream>

namespace dorva::cli {
namespace {

// Shared by the registry listing and --help; the exit codes it promises are the ones
// simulateCommand returns.
constexpr const char* kUsage =
    "simulate [--variant 1|2] [--trace] ARCHIVO ESCENARIO   ejecuta un escenario sobre la lógica de la "
    "configuración; sale con 0 si se cumple todo, 1 si falla una expectativa, 2 si un archivo no se puede "
    "leer o el escenario tiene un error (simulate --help explica el escenario)";

void printHelp() {
    // The scenario syntax is written here, and the simulation rules come from simulationRules(),
    // so help and behaviour cannot drift apart.
    std::cout << "uso: dorva-cli " << kUsage << "\n\n"
              << "El escenario es un texto UTF-8 con una orden por línea; las líneas en blanco y las que empiezan\n"
                 "por # (tras los blancos) se saltan:\n"
                 "  at MS                   avanza el tiempo hasta MS ms desde el inicio (nunca hacia atrás)\n"
                 "  set ID=0|1 ...          fija entradas como las escriben las ecuaciones (IdA01, IdSA01, IfAB, InC01)\n"
                 "  expect OBJETIVO=0|1 ... OBJETIVO: #N (número de ecuación) o un identificador de fila único\n"
                 "                          (L03, ADV01, R05, OnB, Apertura.Hblt, Cierre.Conf)\n"
                 "  expect-event R05 at MS  el registro se disparó en ese instante\n\n"
                 "Salida: una línea por expectativa fallida, \"línea N: OBJETIVO esperado V, obtenido W\", y al\n"
                 "final \"N passed, N failed\" (cada par OBJETIVO=valor y cada expect-event cuentan una vez).\n"
                 "Con --trace se escribe antes cada cambio de valor de una ecuación con su instante, cada registro\n"
                 "disparado, y los retardos de la unidad al lado de los escritos.\n\n"
                 "Reglas de la simulación:\n"
              << simulationRules();
}

int simulateCommand(const Arguments& args) {
    Options o(args, {"--variant"}, {"--trace", "--help"});
    // --help is checked before ok(), so it prints even when other arguments are wrong.
    if (o.flag("--help")) {
        printHelp();
        return 0;
    }
    // The pointer is fetched before the checks but dereferenced only after ok() and the argument
    // count pass.
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("simulate", o.error());
    if (o.positionals().size() != 2) return usageError("simulate", "se esperan ARCHIVO y ESCENARIO");
    const std::string& scenarioPath = o.positionals()[1];
    std::string problem;
    // The scenario is read first and capped at kMaxScenarioBytes, so an unreadable or oversized
    // scenario exits 2 without loading the configuration.
    auto text = loadFileBytes(scenarioPath, kMaxScenarioBytes, &problem);
    if (!text) {
        std::cerr << "dorva-cli simulate: " << scenarioPath << ": " << problem << '\n';
        return 2;
    }
    const Scenario scenario = readScenario(*text);
    text.reset(); // the steps hold what the run needs
    // loadWorkspace has already printed why the file could not be opened, so only the exit code is
    // left.
    const auto workspace = loadWorkspace(*variant, o.positionals()[0]);
    if (!workspace) return 2;
    TraceSink trace;
    // Without --trace the sink stays empty and runScenario gets nothing to write.
    if (o.flag("--trace")) trace = [](const std::string& line) { std::cout << line << '\n'; };
    const ScenarioResult result = runScenario(workspace->document(), scenario, trace);
    // An error found while running the scenario counts as a bad input (exit 2), not as a failed
    // expectation.
    if (result.error) {
        std::cerr << "dorva-cli simulate: " << scenarioPath << ": " << errorLine(*result.error) << '\n';
        return 2;
    }
    for (const std::string& line : resultLines(result)) std::cout << line << '\n';
    // Exit 1 as soon as at least one expectation failed; resultLines already listed which ones.
    return result.failed == 0 ? 0 : 1;
}

// Registering at static initialisation puts "simulate" in commands() before main looks it up.
const RegisterCommand registerSimulate("simulate", kUsage, simulateCommand);

} // namespace
} // namespace dorva::cli
