#pragma once
// Opening a configuration file: load, version test, reset, read.

#include "core/fileformat/ConfigReader.h"
#include "core/logic/Workspace.h"

#include <string>

namespace dorva {

inline constexpr const char* kMessageUnknownFormat =
    "El archivo que intenta abrir\ntiene formato desconocido, o a\nsido generado por otra versión\ndel programa.";

enum class OpenResult { Opened, Unreadable, VersionRefused };

struct OpenedFile {
    OpenResult result = OpenResult::Unreadable;
    TextLines lines;          // the file's lines, when it could be read
    std::string problem;      // why it could not be read (a folder, too large, ...), when known
    bool hasSystemInformation = false;
};

// The workspace's rebuilds at the reader's fixed points, for readConfiguration and the steps below.
ReadHooks readHooks(Workspace& workspace);

// Loads the file (a regular file of at most kMaxConfigurationBytes) and tests its version; no
// document is touched. hasSystemInformation is not yet known.
OpenedFile loadConfigurationFile(const Variant& variant, const std::string& path);

// Reads an accepted file into a document its caller has just reset: the system information, then
// every group. Returns whether the file has a complete "[Informacion Sistema]".
bool readOpenedFile(ConfigDocument& doc, const OpenedFile& file, const std::string& path, const ReadFeedback& feedback,
                    const ReadHooks& hooks = {});

// Both steps, with the document reset to its defaults between them. A refused or unreadable file
// leaves the document untouched.
OpenedFile openConfiguration(ConfigDocument& doc, const std::string& path, const ReadFeedback& feedback,
                             const ReadHooks& hooks = {});

// The message for a file that cannot be read at all, naming it and, when known, why.
Message unreadableFileMessage(const std::string& path, const std::string& problem = {});
Message unknownFormatMessage();
// What a caller shows for a file that was not opened: the unreadable or the unknown-format message.
Message notOpenedMessage(const OpenedFile& file, const std::string& path);

} // namespace dorva
