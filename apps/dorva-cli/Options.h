#pragma once
// Parsing of the options every sub-command shares.

#include "core/common/Message.h"
#include "core/fileformat/ConfigComparison.h"
#include "core/variant/Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace dorva::cli {

// Options with a value ("--variant 1", "-o FILE") and flags ("--trace"); the rest are positionals.
// Everything after "--" is positional.
class Options {
public:
    Options(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
            const std::vector<std::string>& flags);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::optional<std::string> value(const std::string& name) const;
    bool flag(const std::string& name) const;
    const std::vector<std::string>& positionals() const { return positionals_; }

    // --variant 1|2, default 2; nullptr (and an error) for anything else.
    const Variant* variant();

private:
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<std::string> flags_;
    std::vector<std::string> positionals_;
    std::string error_;
};

// "Title: text" on stderr, one message a line.
void printMessage(const Message& message);
// One difference a line on stdout, then how many more there are when the comparison kept only some.
void printDifferences(const Comparison& comparison);
int usageError(const std::string& command, const std::string& error);

} // namespace dorva::cli
