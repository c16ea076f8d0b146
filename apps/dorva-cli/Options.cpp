/*
 * Parses a sub-command's arguments into value options, flags and positionals, holds the command
 * registry, and prints messages and usage errors on stderr. The constructor collects everything in
 * one pass, and value() and flag() answer from what it collected. variant() can set the error
 * after parsing, so commands call it before ok(). usageError finds the command's usage line in the
 * registry that RegisterCommand objects fill.
 */
#include "Options.h"

#include "CommandRegistry.h"

#include <algorithm>
#include <iostream>

namespace dorva::cli {

std::map<std::string, Command>& commands() {
    // A function-local static is built on first use, so registrations made by static objects in
    // other files always find the map ready.
    static std::map<std::string, Command> registry;
    return registry;
}

Options::Options(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
                 const std::vector<std::string>& flags) {
    auto known = [](const std::vector<std::string>& list, const std::string& a) {
        return std::find(list.begin(), list.end(), a) != list.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Everything after "--" is positional, even text that starts with '-'.
        if (a == "--") {
            positionals_.insert(positionals_.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        if (known(valueOptions, a)) {
            // A value option at the end stops parsing with an error, and any later arguments are
            // ignored.
            if (i + 1 >= args.size()) {
                error_ = "falta el valor de " + a;
                return;
            }
            values_.emplace_back(a, args[++i]);
        } else if (known(flags, a)) {
            flags_.push_back(a);
        } else if (a.size() > 1 && a[0] == '-') {
            error_ = "opción desconocida: " + a;
            return;
        } else {
            positionals_.push_back(a);
        }
    }
}

std::optional<std::string> Options::value(const std::string& name) const {
    // The search runs from the end, so a repeated option gives its last value: "--baud 9600 --baud
    // 19200" yields "19200".
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        if (it->first == name) return it->second;
    return std::nullopt;
}

bool Options::flag(const std::string& name) const {
    return std::find(flags_.begin(), flags_.end(), name) != flags_.end();
}

const Variant* Options::variant() {
    const auto text = value("--variant");
    if (!text) return &Variant::dorva2();
    const Variant* v = (*text == "1" || *text == "2") ? Variant::byNumber(*text == "1" ? 1 : 2) : nullptr;
    if (!v) error_ = "--variant admite 1 o 2";
    return v;
}

void printMessage(const Message& message) {
    std::string text = message.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::cerr << message.title << ": ";
    if (message.line != 0) std::cerr << "línea " << message.line << ": ";
    std::cerr << text << '\n';
}

int usageError(const std::string& command, const std::string& error) {
    std::cerr << "dorva-cli " << command << ": " << error << '\n';
    const auto it = commands().find(command);
    if (it != commands().end()) std::cerr << "uso: dorva-cli " << it->second.usage << '\n';
    return 2;
}

} // namespace dorva::cli
