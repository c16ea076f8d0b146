#include "Session.h"

#include "Options.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"

#include <iostream>

namespace dorva::cli {

std::unique_ptr<Workspace> loadWorkspace(const Variant& variant, const std::string& path) {
    auto workspace = std::make_unique<Workspace>(variant, '.');
    workspace->setMessageSink(printMessage);
    ReadFeedback feedback{printMessage, {}};
    const OpenedFile opened = openConfiguration(workspace->document(), path, feedback, readHooks(*workspace));
    switch (opened.result) {
    case OpenResult::Opened:
        return workspace;
    case OpenResult::Unreadable:
        printMessage(unreadableFileMessage(path));
        return nullptr;
    case OpenResult::VersionRefused:
        printMessage(unknownFormatMessage());
        return nullptr;
    }
    return nullptr;
}

std::unique_ptr<ConfigDocument> loadConfiguration(const Variant& variant, const std::string& path) {
    const auto workspace = loadWorkspace(variant, path);
    return workspace ? std::make_unique<ConfigDocument>(workspace->document()) : nullptr;
}

bool saveConfiguration(const ConfigDocument& doc, const std::string& path) {
    std::string error;
    if (saveTextLines(path, writeConfiguration(doc, false), &error)) return true;
    std::cerr << "Error: no se pudo guardar " << path << ": " << error << '\n';
    return false;
}

} // namespace dorva::cli
