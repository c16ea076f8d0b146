#include "core/fileformat/OpenConfiguration.h"

#include "core/fileformat/ConfigFile.h"

namespace dorva {

OpenedFile openConfiguration(ConfigDocument& doc, const std::string& path, const ReadFeedback& feedback,
                             const ReadHooks& hooks) {
    OpenedFile opened;
    auto lines = loadTextLines(path);
    if (!lines) return opened;
    opened.lines = std::move(*lines);
    if (!checkFileVersion(doc.variant(), opened.lines)) {
        opened.result = OpenResult::VersionRefused;
        return opened;
    }
    doc.resetToDefaults();
    SystemInformation info;
    opened.hasSystemInformation = readSystemInformation(opened.lines, path, info, feedback.message);
    doc.systemInformation = opened.hasSystemInformation ? info : SystemInformation{};
    readConfiguration(doc, opened.lines, feedback, hooks);
    opened.result = OpenResult::Opened;
    return opened;
}

Message unreadableFileMessage(const std::string& path) {
    return Message{"No se pudo leer el archivo\n" + path, kTitleFileRead, MessageIcon::Error};
}

Message unknownFormatMessage() { return Message{kMessageUnknownFormat, kTitleError, MessageIcon::Warning}; }

} // namespace dorva
