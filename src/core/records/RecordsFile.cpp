#include "core/records/RecordsFile.h"

#include "core/fileformat/FileAccess.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/text/Cp1252.h"
#include "core/text/LineWalk.h"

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

// A group of the file: the first line equal to its header (case ignored), then its lines up to the
// first empty line after it.
class GroupScan {
public:
    explicit GroupScan(std::string_view header) : header_(header) {}

    // Whether the next line of the file is one of the group's own lines.
    bool holds(std::string_view line) {
        if (state_ == State::Looking && equalsIgnoreCase(line, header_)) state_ = State::Inside;
        else if (state_ == State::Inside && line.empty()) state_ = State::Ended;
        else return state_ == State::Inside;
        return false;
    }
    bool found() const { return state_ != State::Looking; }
    bool ended() const { return state_ == State::Ended; }

private:
    enum class State { Looking, Inside, Ended };
    std::string_view header_;
    State state_ = State::Looking;
};

// The names of the information group the panels show, looked up without regard to case.
constexpr std::array<std::string_view, 3> kInformationNames{"Fecha", "Hora", "Nro Serie"};

} // namespace

RecordsFileContent readRecordsFile(std::string_view text, const std::string& fullName, const MessageSink& sink) {
    // One walk finds both groups, in whichever order they come, and the extent of the records.
    GroupScan information(kRecordsInformationHeader);
    GroupScan block(kRecordsHeaderLine);
    std::array<std::optional<std::string>, kInformationNames.size()> values;
    std::size_t records = 0;
    const char* recordsBegin = text.data();
    const char* recordsEnd = text.data();
    forEachLine(text, [&](std::string_view line) {
        if (information.holds(line))
            for (std::size_t i = 0; i < values.size(); ++i)
                if (!values[i])
                    if (const auto value = findValueOfKey(std::array{line}, kInformationNames[i])) values[i] = *value;
        if (block.holds(line)) {
            if (records++ == 0) recordsBegin = line.data();
            recordsEnd = line.data() + line.size();
        }
    });

    RecordsFileContent content;
    if (information.found() && !information.ended())
        tell(sink, {"No se encontro fin del grupo 'Informacion Sistema'", kTitleFileRead, MessageIcon::Error});
    if (!information.ended()) {
        tell(sink, {"Archivo no válido", kTitleWarning, MessageIcon::Error});
        return content;
    }
    content.valid = true;
    content.statusPanels = {fullName, "Fecha : " + values[0].value_or(""), "Hora : " + values[1].value_or(""),
                            "Nro de Serie : " + values[2].value_or("")};
    if (!block.found()) {
        tell(sink, {"Falló Lectura de Registros", kTitleFileRead, MessageIcon::Error});
        return content;
    }
    if (!block.ended()) {
        tell(sink, {"No se encontro fin del grupo", kTitleFileRead, MessageIcon::Error});
        return content;
    }
    // The record lines follow one another without an empty line: they are the lines of that stretch.
    const std::string_view recordLines(recordsBegin, static_cast<std::size_t>(recordsEnd - recordsBegin));
    RecordTable table;
    table.reserve(records, recordLines.size());
    forEachLine(recordLines, [&table](std::string_view line) { table.append(line); });
    content.records = std::move(table);
    return content;
}

void forEachGroupLine(std::string_view text,
                      const std::function<void(std::size_t number, std::string_view line, bool record)>& visit) {
    GroupScan information(kRecordsInformationHeader);
    GroupScan block(kRecordsHeaderLine);
    std::size_t number = 0;
    forEachLine(text, [&](std::string_view line) {
        ++number;
        if (information.holds(line)) visit(number, line, false);
        if (block.holds(line)) visit(number, line, true);
    });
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
    const std::string text = cp1252ToUtf8(*bytes);
    bytes.reset();
    return readRecordsFile(text, fullNameOf(path), sink);
}

} // namespace dorva
