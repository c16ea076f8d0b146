/*
 * Opens a configuration in two stages: loadConfigurationFile reads the text and tests its version
 * without touching a document, then readOpenedFile fills a document. openConfiguration resets the
 * document only after the version is accepted, so an unreadable or refused file leaves it as it
 * was. readHooks ties the reader's callbacks to a workspace, and the message functions turn a
 * failed open into what the user sees.
 */
#include "core/fileformat/OpenConfiguration.h"

#include "core/fileformat/ConfigFile.h"

namespace dorva {

ReadHooks readHooks(Workspace& workspace) {
    return ReadHooks{
        // The reader reset the document before filling it, so the allocations of whatever was open
        // before go too; the full check that follows books the new ones.
        [&workspace](ConfigDocument&) {
            workspace.releaseAllocations();
            workspace.rebuildBoards();
        },
        [&workspace](ConfigDocument&) { workspace.rebuildRemotePickLists(); },
    };
}

OpenedFile loadConfigurationFile(const Variant& variant, const std::string& path) {
    OpenedFile opened;
    auto lines = loadText(path, kMaxConfigurationBytes, &opened.problem);
    if (!lines) return opened;
    opened.lines = std::move(*lines);
    // A readable file with an unknown version keeps its lines, and its result is VersionRefused.
    opened.result = checkFileVersion(variant, opened.lines) ? OpenResult::Opened : OpenResult::VersionRefused;
    return opened;
}

bool readOpenedFile(ConfigDocument& doc, const OpenedFile& file, const std::string& path, const ReadFeedback& feedback,
                    const ReadHooks& hooks) {
    SystemInformation info;
    const bool hasInformation = readSystemInformation(file.lines, path, info, feedback.message);
    // Without a complete information group the document gets an empty SystemInformation rather
    // than a partial one. The groups are read either way.
    doc.systemInformation = hasInformation ? info : SystemInformation{};
    readConfiguration(doc, file.lines, feedback, hooks);
    return hasInformation;
}

OpenedFile openConfiguration(ConfigDocument& doc, const std::string& path, const ReadFeedback& feedback,
                             const ReadHooks& hooks) {
    OpenedFile opened = loadConfigurationFile(doc.variant(), path);
    if (opened.result != OpenResult::Opened) return opened;
    doc.resetToDefaults();
    opened.hasSystemInformation = readOpenedFile(doc, opened, path, feedback, hooks);
    return opened;
}

Message unreadableFileMessage(const std::string& path, const std::string& problem) {
    return Message{"No se pudo leer el archivo\n" + path + (problem.empty() ? "" : "\n" + problem), kTitleFileRead,
                   MessageIcon::Error};
}

Message unknownFormatMessage() { return Message{kMessageUnknownFormat, kTitleError, MessageIcon::Warning}; }

Message notOpenedMessage(const OpenedFile& file, const std::string& path) {
    return file.result == OpenResult::VersionRefused ? unknownFormatMessage() : unreadableFileMessage(path, file.problem);
}

} // namespace dorva
