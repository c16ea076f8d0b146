#pragma once
// Loading a configuration for a command, with the same rebuilds the program runs on Open.

#include "core/document/ConfigDocument.h"

#include <memory>
#include <string>

namespace dorva::cli {

// The document read from `path`, its messages printed as they come; nullptr (after printing the
// Open command's message) when the file cannot be read or its version is refused.
std::unique_ptr<ConfigDocument> loadConfiguration(const Variant& variant, const std::string& path);

// Writes the document to `path` atomically; prints the cause and returns false on failure.
bool saveConfiguration(const ConfigDocument& doc, const std::string& path);

} // namespace dorva::cli
