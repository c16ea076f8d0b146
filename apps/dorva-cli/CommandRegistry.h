#pragma once
// Sub-commands of dorva-cli register themselves here, one file per family of commands.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dorva::cli {

using Arguments = std::vector<std::string>;

struct Command {
    std::string usage;   // one line for --help
    std::function<int(const Arguments&)> run; // arguments after the command name; returns the exit code
};

std::map<std::string, Command>& commands();

struct RegisterCommand {
    RegisterCommand(const std::string& name, std::string usage, std::function<int(const Arguments&)> run) {
        commands()[name] = Command{std::move(usage), std::move(run)};
    }
};

} // namespace dorva::cli
