// dorva-cli: the configuration core without windows, for scripts, tests and the field.

#include "CommandRegistry.h"

#include <iostream>

int main(int argc, char** argv) {
    using dorva::cli::commands;
    // The program name is dropped, so args[0] is the command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << "dorva-cli: configuración del QX4100 sin ventanas (Dorva2 por defecto, --variant 1 para Dorva1)\n\n"
                     "Órdenes:\n";
        // Each command's usage line comes from its registration, in the order commands() iterates.
        for (const auto& [name, command] : commands()) std::cout << "  dorva-cli " << command.usage << '\n';
        std::cout << "\nLos mensajes van a stderr, uno por línea, como \"Título: texto\".\n";
        // No arguments at all is a usage error (2); help asked for explicitly exits 0.
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        std::cout << "dorva-cli " << DORVA_VERSION << '\n';
        return 0;
    }
    const auto it = commands().find(args[0]);
    if (it == commands().end()) {
        std::cerr << "dorva-cli: orden desconocida '" << args[0] << "' (dorva-cli --help)\n";
        return 2;
    }
    try {
        // The command gets its arguments without its own name.
        return it->second.run(std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const std::exception& e) {
        std::cerr << "dorva-cli " << args[0] << ": " << e.what() << '\n';
        return 2;
    }
}
