#include "Session.h"

#include "Options.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"

#include <iostream>

namespace dorva::cli {

std::unique_ptr<ConfigDocument> loadConfiguration(const Variant& variant, const std::string& path) {
    auto doc = std::make_unique<ConfigDocument>(variant, '.');
    ReadFeedback feedback{printMessage, {}};
    const OpenedFile opened = openConfiguration(*doc, path, feedback);
    switch (opened.result) {
    case OpenResult::Opened:
        return doc;
    case OpenResult::Unreadable:
        printMessage(unreadableFileMessage(path));
        return nullptr;
    case OpenResult::VersionRefused:
        printMessage(unknownFormatMessage());
        return nullptr;
    }
    return nullptr;
}

bool saveConfiguration(const ConfigDocument& doc, const std::string& path) {
    std::string error;
    if (saveTextLines(path, writeConfiguration(doc, false), &error)) return true;
    std::cerr << "Error: no se pudo guardar " << path << ": " << error << '\n';
    return false;
}

} // namespace dorva::cli
