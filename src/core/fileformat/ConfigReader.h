#pragma once

#include "core/document/ConfigDocument.h"
#include "core/fileformat/GroupScanner.h"
#include "core/text/TextLines.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dorva {

// The rebuilds reading runs at its fixed points; the board rebuild also runs the full check.
struct ReadHooks {
    std::function<void(ConfigDocument&)> rebuildBoards;        // after "[Recursos]"
    std::function<void(ConfigDocument&)> rebuildRemotePickLists; // after the remote types, and at the end
};

// Fills the document from a configuration text. The caller has reset the document to its defaults
// and accepted the version. Messages and progress go to `feedback` in the order they arise.
void readConfiguration(ConfigDocument& doc, const TextLines& lines, const ReadFeedback& feedback,
                       const ReadHooks& hooks = {});

// True when the text's "[Version archivo]" group is complete and names one of the program's two
// version texts (compared exactly).
bool checkFileVersion(const Variant& variant, const TextLines& lines);

// True when the text has a complete "[Informacion Sistema]" group; then `info` holds the file name
// and its six values. A group running to the end of the text gives its message.
bool readSystemInformation(const TextLines& lines, const std::string& fileName, SystemInformation& info,
                           const MessageSink& sink);

// The type, origin, location and file of a remote input's link value as "[Vinculacion Entradas
// Remotas]" holds it, a comma list whose missing trailing fields read as empty; nothing when the
// value holds no field.
std::optional<std::array<std::string, 4>> linkFieldsOf(std::string_view value);

} // namespace dorva
