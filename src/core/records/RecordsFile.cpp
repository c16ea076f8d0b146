#include "core/records/RecordsFile.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/GroupScanner.h"
#include "core/fileformat/OpenConfiguration.h"

#include <filesystem>
#include <system_error>

namespace dorva {
namespace {

void tell(const MessageSink& sink, Message message) {
    if (sink) sink(message);
}

std::string fullNameOf(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

} // namespace

RecordsStatusPanels initialRecordsStatusPanels() { return {"Archivo", "Fecha", "Hora", "Equipo : 123456"}; }

RecordsFileContent readRecordsFile(const Lines& lines, const std::string& fullName, const MessageSink& sink) {
    RecordsFileContent content;
    const auto information = findGroup(lines, kRecordsInformationHeader);
    if (information.found && !information.ended)
        tell(sink, {"No se encontro fin del grupo 'Informacion Sistema'", kTitleFileRead, MessageIcon::Error});
    if (!information.ended) {
        tell(sink, {"Archivo no válido", kTitleWarning, MessageIcon::Error});
        return content;
    }
    content.valid = true;
    content.statusPanels = {fullName, "Fecha : " + information.value("Fecha"), "Hora : " + information.value("Hora"),
                            "Nro de Serie : " + information.value("Nro Serie")};

    const auto block = findGroup(lines, kRecordsHeaderLine);
    if (!block.found) {
        tell(sink, {"Falló Lectura de Registros", kTitleFileRead, MessageIcon::Error});
        return content;
    }
    if (!block.ended) {
        tell(sink, {"No se encontro fin del grupo", kTitleFileRead, MessageIcon::Error});
        return content;
    }
    std::vector<RecordRow> records;
    records.reserve(block.keyLineCount());
    for (std::size_t i = 1; i <= block.keyLineCount(); ++i) records.push_back(splitRecordLine(block.lines[i]));
    content.records = std::move(records);
    return content;
}

RecordsFileContent openRecordsFile(const std::string& path, const MessageSink& sink) {
    const auto lines = loadTextLines(path);
    if (!lines) {
        tell(sink, unreadableFileMessage(path));
        return {};
    }
    return readRecordsFile(*lines, fullNameOf(path), sink);
}

} // namespace dorva
