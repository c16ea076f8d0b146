#pragma once
// Loading a configuration for a command, with the same rebuilds the program runs on Open.

#include "core/document/ConfigDocument.h"
#include "core/logic/Workspace.h"

#include <memory>
#include <string>

namespace dorva::cli {

// What reading met that a command writing the result back must weigh.
struct ReadNotes {
    // Some value the file holds was taken otherwise (a text cut, a control character blanked...).
    bool changedValues = false;
    // A group ends inside its keys: the file was cut and what followed is lost.
    bool groupCut = false;
};

// The workspace read from `path` through its read hooks (board rebuild, remote pick lists, full
// check), its messages printed as they come; nullptr (after printing the Open command's message)
// when the file cannot be read or its version is refused. `notes`, when given, is filled.
std::unique_ptr<Workspace> loadWorkspace(const Variant& variant, const std::string& path, ReadNotes* notes = nullptr);

// The document of loadWorkspace.
std::unique_ptr<ConfigDocument> loadConfiguration(const Variant& variant, const std::string& path);

// Whether `out` is the file `in` (links of either kind seen through), printing the refusal: an
// output of another kind than its input, or another content of the same kind (a unit's reply),
// must not replace it. Every option that names a file to write beside an input asks it.
bool outputIsInput(const std::string& in, const std::string& out);

// Writes the document to `path` atomically; prints the cause and returns false on failure.
bool saveConfiguration(const ConfigDocument& doc, const std::string& path);

} // namespace dorva::cli
