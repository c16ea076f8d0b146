#pragma once
// What the remote link dialog reads from the other units' configuration files in the working
// folder: the remote outputs they publish, what each output's variables are associated with there,
// and the description lines a link brings. Only plain file names inside the folder are read, through
// the bounded file loader; a file that cannot be read or is not a configuration file is passed over.

#include "core/common/Message.h"
#include "core/document/ConfigDocument.h"
#include "core/text/Lines.h"
#include "core/text/TextLines.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

// A name without folder part (a "/"; a backslash is a character of the name), not "." or "..", and
// not empty.
bool isPlainFileName(std::string_view name);

// The lines of `name` in `folder` when it is a plain name of a regular file there (a link is not
// followed) and the loader can read it; nothing otherwise, `problem` (when given) saying why.
std::optional<TextLines> readLinkedFile(const std::string& folder, const std::string& name,
                                        std::string* problem = nullptr);

inline constexpr const char* kProblemNotPlainName = "El nombre no es el de un archivo de la carpeta";
inline constexpr const char* kProblemLink = "Es un enlace; no se sigue";

struct RemoteOutputOffer {
    RemoteKind kind;
    std::string location; // the file's node location
    std::string output;   // "OnB"
    std::string file;     // plain name in the working folder
};

// The typed remote outputs of every ".qx2" file of the folder, files in name order, outputs in
// file order. Only the lines of the "[Salidas Remotas]" group that name an output count, at most
// `remoteGroups` of them; a file without that group offers nothing.
std::vector<RemoteOutputOffer> scanRemoteOutputs(const std::string& folder, int remoteGroups);

// The same offers of one file's lines, `file` being its plain name.
std::vector<RemoteOutputOffer> remoteOutputsOf(const TextLines& lines, const std::string& file, int remoteGroups);

struct LinkedVariable {
    std::string variable; // "OnB01"
    std::string input;    // the associated input, decoded from the code in the other unit's file
    std::string alias;    // that input's description there
};

// The variables of `output` of `kind` in the lines of a file: 1 for an analog output, the
// program's number of level variables otherwise. A missing group or one without its end is
// reported to `sink`, as any reader of a group does; the values then come out empty.
std::vector<LinkedVariable> linkedVariables(const Variant& variant, const TextLines& lines, std::string_view output,
                                            RemoteKind kind, const MessageSink& sink);

// "location-input-alias", one per variable.
std::vector<std::string> descriptionLines(const std::string& location, const std::vector<LinkedVariable>& variables);

} // namespace dorva
