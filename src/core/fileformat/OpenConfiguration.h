#pragma once
// Opening a configuration file: load, version test, reset, read.

#include "core/fileformat/ConfigReader.h"

#include <string>

namespace dorva {

inline constexpr const char* kMessageUnknownFormat =
    "El archivo que intenta abrir\ntiene formato desconocido, o a\nsido generado por otra versión\ndel programa.";

enum class OpenResult { Opened, Unreadable, VersionRefused };

struct OpenedFile {
    OpenResult result = OpenResult::Unreadable;
    Lines lines;              // the file's lines, when it could be read
    bool hasSystemInformation = false;
};

// Loads the file; when its version is accepted, resets the document to its defaults and reads it.
// A refused or unreadable file leaves the document untouched.
OpenedFile openConfiguration(ConfigDocument& doc, const std::string& path, const ReadFeedback& feedback,
                             const ReadHooks& hooks = {});

// The message for a file that cannot be read at all, naming it.
Message unreadableFileMessage(const std::string& path);
Message unknownFormatMessage();

} // namespace dorva
