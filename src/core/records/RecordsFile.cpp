#include "core/records/RecordsFile.h"

#include "core/fileformat/FileAccess.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/text/Cp1252.h"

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

namespace {

using LineViews = std::vector<std::string_view>;

// A group of the file: its header line and the empty line that ends it, when there are.
struct GroupSpan {
    std::optional<std::size_t> header;
    std::optional<std::size_t> end;
};

GroupSpan locate(const LineViews& lines, std::string_view header) {
    GroupSpan span;
    for (std::size_t i = 0; i < lines.size() && !span.header; ++i)
        if (equalsIgnoreCase(lines[i], header)) span.header = i;
    if (span.header)
        for (std::size_t i = *span.header + 1; i < lines.size() && !span.end; ++i)
            if (lines[i].empty()) span.end = i;
    return span;
}

RecordsFileContent readRecordLines(const LineViews& lines, const std::string& fullName, const MessageSink& sink) {
    RecordsFileContent content;
    const GroupSpan information = locate(lines, kRecordsInformationHeader);
    if (information.header && !information.end)
        tell(sink, {"No se encontro fin del grupo 'Informacion Sistema'", kTitleFileRead, MessageIcon::Error});
    if (!information.end) {
        tell(sink, {"Archivo no válido", kTitleWarning, MessageIcon::Error});
        return content;
    }
    content.valid = true;
    const Lines group(lines.begin() + static_cast<std::ptrdiff_t>(*information.header),
                      lines.begin() + static_cast<std::ptrdiff_t>(*information.end));
    content.statusPanels = {fullName, "Fecha : " + valueOfKey(group, "Fecha"), "Hora : " + valueOfKey(group, "Hora"),
                            "Nro de Serie : " + valueOfKey(group, "Nro Serie")};

    const GroupSpan block = locate(lines, kRecordsHeaderLine);
    if (!block.header) {
        tell(sink, {"Falló Lectura de Registros", kTitleFileRead, MessageIcon::Error});
        return content;
    }
    if (!block.end) {
        tell(sink, {"No se encontro fin del grupo", kTitleFileRead, MessageIcon::Error});
        return content;
    }
    std::vector<RecordRow> records;
    records.reserve(*block.end - *block.header - 1);
    for (std::size_t i = *block.header + 1; i < *block.end; ++i) records.push_back(splitRecordLine(lines[i]));
    content.records = std::move(records);
    return content;
}

} // namespace

RecordsFileContent readRecordsFile(const Lines& lines, const std::string& fullName, const MessageSink& sink) {
    return readRecordLines(LineViews(lines.begin(), lines.end()), fullName, sink);
}

RecordsFileContent openRecordsFile(const std::string& path, const MessageSink& sink) {
    std::string problem;
    auto bytes = loadFileBytes(path, kMaxRecordsBytes, &problem);
    if (!bytes) {
        tell(sink, unreadableFileMessage(path, problem));
        RecordsFileContent content;
        content.readable = false;
        return content;
    }
    // Only the text and views into it are held while the records are built: a log of a few
    // hundred thousand lines stays within a few times its size.
    const std::string text = cp1252ToUtf8(*bytes);
    bytes.reset();
    return readRecordLines(splitLineViews(text), fullNameOf(path), sink);
}

} // namespace dorva
