/*
 * Loads a configuration the way the program's Open command does and writes one back, with messages
 * printed as they come. loadWorkspace is the core: it builds a Workspace whose messages go to
 * printMessage and reads the file through openConfiguration with that workspace's read hooks.
 * loadConfiguration keeps only the document. outputIsInput and saveConfiguration print their own
 * errors, so callers only check the returned bool.
 */
#include "Session.h"

#include "Options.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"

#include <iostream>

namespace dorva::cli {

std::unique_ptr<Workspace> loadWorkspace(const Variant& variant, const std::string& path, ReadNotes* notes) {
    auto workspace = std::make_unique<Workspace>(variant, '.');
    workspace->setMessageSink(printMessage);
    ReadNotes ignored;
    // Without caller notes the flags land in a local that is thrown away, so the callbacks below
    // always have somewhere to write.
    ReadNotes& noted = notes ? *notes : ignored;
    // Cleared first so that notes reused from an earlier read never keep an old flag.
    noted = ReadNotes{};
    ReadFeedback feedback{
        printMessage, {}, [&noted] { noted.changedValues = true; }, [&noted] { noted.groupCut = true; }};
    const OpenedFile opened = openConfiguration(workspace->document(), path, feedback, readHooks(*workspace));
    // Any result other than Opened is a failure: the Open command's message is printed and nullptr
    // returned.
    if (opened.result == OpenResult::Opened) return workspace;
    printMessage(notOpenedMessage(opened, path));
    return nullptr;
}

std::unique_ptr<ConfigDocument> loadConfiguration(const Variant& variant, const std::string& path) {
    const auto workspace = loadWorkspace(variant, path);
    return workspace ? std::make_unique<ConfigDocument>(workspace->document()) : nullptr;
}

bool outputIsInput(const std::string& in, const std::string& out) {
    if (!sameFile(in, out)) return false;
    std::cerr << "Error: la salida " << out << " es el mismo archivo que la entrada; no se escribe sobre ella\n";
    return true;
}

bool saveConfiguration(const ConfigDocument& doc, const std::string& path) {
    std::string error;
    // On failure saveTextLines fills `error` with the cause printed below.
    if (saveTextLines(path, writeConfiguration(doc, false), &error)) return true;
    std::cerr << "Error: no se pudo guardar " << path << ": " << error << '\n';
    return false;
}

} // namespace dorva::cli
