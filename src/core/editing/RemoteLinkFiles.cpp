#include "core/editing/RemoteLinkFiles.h"

#include "core/document/Identifiers.h"
#include "core/editing/RemoteEdits.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/GroupNames.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace dorva {
namespace {

namespace fs = std::filesystem;
using namespace group;

constexpr const char* kReadErrorTitle = "Error al leer el archivo";

// The lines from the header up to the first empty one; a missing header or end is reported.
Lines readGroup(const Lines& lines, std::string_view header, const MessageSink& sink) {
    const auto start = findLine(lines, header);
    if (!start) {
        sink({"Sección de falla : " + std::string(header), kReadErrorTitle, MessageIcon::Error});
        return {};
    }
    const auto end = std::find(lines.begin() + static_cast<std::ptrdiff_t>(*start), lines.end(), std::string());
    if (end == lines.end())
        sink({"No se encontro fin del grupo '" + std::string(header) + "'", kReadErrorTitle, MessageIcon::Error});
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(*start), end);
}

bool hasQx2Extension(const std::string& name) {
    return name.size() > 4 && equalsIgnoreCase(std::string_view(name).substr(name.size() - 4), ".qx2");
}

} // namespace

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<Lines> readLinkedFile(const std::string& folder, const std::string& name) {
    if (!isPlainFileName(name)) return std::nullopt;
    const fs::path path = fs::path(folder) / name;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error))) return std::nullopt;
    return loadTextLines(path.string());
}

std::vector<RemoteOutputOffer> scanRemoteOutputs(const std::string& folder, int remoteGroups) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (hasQx2Extension(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());

    std::vector<RemoteOutputOffer> offers;
    for (const std::string& name : names) {
        const auto lines = readLinkedFile(folder, name);
        if (!lines) continue;
        const auto header = findLine(*lines, kRemoteOutputs);
        if (!header) continue;
        const std::string location = valueOfKey(*lines, "Location");
        int seen = 0;
        for (std::size_t i = *header + 1; i < lines->size() && seen < remoteGroups; ++i) {
            const std::string& line = (*lines)[i];
            if (line.empty()) break;
            // "OnX=Type": an output of this program's letters; other lines are no output.
            if (line.size() < 5 || line.compare(0, 2, "On") != 0 || line[3] != '=') continue;
            if (line[2] < 'A' || line[2] >= 'A' + remoteGroups) continue;
            ++seen;
            if (const auto kind = remoteKindOf(std::string_view(line).substr(4)))
                offers.push_back({*kind, location, line.substr(0, 3), name});
        }
    }
    return offers;
}

std::vector<LinkedVariable> linkedVariables(const Variant& variant, const Lines& lines, std::string_view output,
                                            RemoteKind kind, const MessageSink& sink) {
    std::vector<LinkedVariable> variables;
    const MessageSink quiet = [](const Message&) {};
    if (kind == RemoteKind::Analog) {
        const Lines codes = readGroup(lines, kAnalogAssociations, sink);
        const Lines aliases = readGroup(lines, kKncAliases, sink);
        const std::string key = std::string(output) + "01";
        const std::string input(trimBlanks(decodeInputCode(variant, valueOfKey(codes, key), quiet)));
        variables.push_back({key, input, input.empty() ? "" : valueOfKey(aliases, input)});
        return variables;
    }
    const Lines codes = readGroup(lines, kind == RemoteKind::Level ? kLevelAssociations : kCommandAssociations, sink);
    const Lines aliases = readGroup(lines, kDigitalInputAliases, sink);
    for (int v = 0; v < variant.remoteLevelVariables; ++v) {
        const std::string key = std::string(output) + twoDigits(v + 1);
        const std::string input(trimBlanks(decodeEquation(variant, valueOfKey(codes, key), quiet)));
        std::string alias;
        if (input.rfind("If", 0) == 0) {
            const int predefined = variant.predefinedIndex(input);
            if (predefined >= 0) alias = std::string(variant.predefinedInputs[static_cast<std::size_t>(predefined)].description);
        } else if (!input.empty()) {
            // A negated input is described as the input itself.
            alias = valueOfKey(aliases, input.front() == '!' ? std::string_view(input).substr(1) : input);
        }
        variables.push_back({key, input, alias});
    }
    return variables;
}

std::vector<std::string> descriptionLines(const std::string& location, const std::vector<LinkedVariable>& variables) {
    std::vector<std::string> lines;
    for (const LinkedVariable& v : variables) lines.push_back(location + "-" + v.input + "-" + v.alias);
    return lines;
}

} // namespace dorva
