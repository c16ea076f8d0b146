#pragma once
// One unit's configuration file as the substation reads it: the generation its version names, the
// node location, the checker's verdict, the remote outputs it publishes (with what the link dialog
// would read for each) and its remote input links. Everything is a result; nothing is shown.

#include "core/editing/RemoteEdits.h"
#include "core/editing/RemoteLinkFiles.h"
#include "core/text/TextLines.h"

#include <array>
#include <string>
#include <vector>

namespace dorva {

struct PublishedOutput {
    std::string output; // "OnB"
    RemoteKind kind;
    // What a link to it brings into a unit of the first [0] or current [1] generation.
    std::array<std::vector<LinkedVariable>, 2> variables;
};

struct InputLink {
    std::string input; // "InB"
    RemoteKind kind;   // the input's type
    RemoteLink link;   // as stored: type, origin, location, file
    std::vector<std::string> descriptions; // the stored description of each variable of its type
};

struct UnitFile {
    std::string file;    // the name inside the folder, as found
    std::string problem; // why it could not be read as a unit; empty when it was
    int generation = 0;  // 1 or 2 once read
    std::string location;
    int errors = 0;      // error lines of the checker
    bool readBack = false; // a ".qxc" read back from a unit: listed, never a link's target
    std::vector<PublishedOutput> outputs;
    std::vector<InputLink> inputs; // typed remote inputs, in group order

    bool read() const { return problem.empty(); }
};

inline constexpr const char* kProblemForeign = "No es un archivo de configuración de ninguna de las dos generaciones";

// Whether a name is one of a configuration file (".qx2") or of one read back from a unit (".qxc").
bool isUnitFileName(std::string_view name);

// The file `name` of `folder`, read through the link dialog's safe reading.
UnitFile readUnitFile(const std::string& folder, const std::string& name);

// The same from the file's lines, already loaded.
UnitFile readUnitLines(TextLines lines, const std::string& name);

} // namespace dorva
