/*
 * Reads other units' configuration files from one folder to link remote inputs. scanRemoteOutputs
 * lists the folder's .qx2 files in name order, reads each through readLinkedFile, and gathers the
 * typed remote outputs that remoteOutputsOf finds. Once an output is picked, linkedVariables reads
 * its associations from that file's lines and resolves each one to an input and an alias.
 * descriptionLines then turns these into the texts that remoteInputLinkEdit takes as descriptions.
 * File reading refuses names that are not a single entry, symbolic links and folders.
 */
#include "core/editing/RemoteLinkFiles.h"

#include "core/document/Identifiers.h"
#include "core/editing/RemoteEdits.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/GroupIndex.h"
#include "core/fileformat/GroupNames.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace dorva {
namespace {

namespace fs = std::filesystem;
using namespace group;

constexpr const char* kReadErrorTitle = "Error al leer el archivo";

// The groups a link reads, each found once in the other unit's file.
constexpr std::array<const char*, 6> kLinkGroups{kRemoteOutputs,       kLevelAssociations, kCommandAssociations,
                                                 kAnalogAssociations, kDigitalInputAliases, kKncAliases};

// A group the link reads; a missing header or end is reported.
GroupSpan linkGroup(const GroupIndex& index, const char* header, const MessageSink& sink) {
    // Faults go to the sink, but the span is returned either way, and callers still look values up
    // in it.
    const GroupSpan group = index.find(header);
    if (!group.found)
        sink({"Sección de falla : " + std::string(header), kReadErrorTitle, MessageIcon::Error});
    else if (!group.ended)
        sink({"No se encontro fin del grupo '" + std::string(header) + "'", kReadErrorTitle, MessageIcon::Error});
    return group;
}

// The name must be longer than the extension, so ".qx2" alone is excluded; ".QX2" passes because
// the compare ignores case.
bool hasQx2Extension(const std::string& name) {
    return name.size() > 4 && equalsIgnoreCase(std::string_view(name).substr(name.size() - 4), ".qx2");
}

} // namespace

// Refuses empty, ".", "..", any '/' and any embedded NUL, so that joining the name to the folder
// names one entry directly in it.
bool isPlainFileName(std::string_view name) {
    // A backslash is a character of a name here like any other, never a separator.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// `problem` may be null; refuse writes the reason only when it is not.
std::optional<TextLines> readLinkedFile(const std::string& folder, const std::string& name, std::string* problem) {
    const auto refuse = [problem](const char* why) -> std::optional<TextLines> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (!isPlainFileName(name)) return refuse(kProblemNotPlainName);
    const fs::path path = fs::path(folder) / name;
    std::error_code error;
    // symlink_status does not follow links, so a link is caught as a link and not judged by its
    // target. An error here is not checked: the path then counts as neither a link nor a folder,
    // and loadText reports the problem.
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_symlink(status)) return refuse(kProblemLink);
    if (fs::is_directory(status)) return refuse(kProblemFolder);
    // Anything else that is no regular file (a device, a pipe) is refused by the loader itself.
    return loadText(path.string(), kMaxConfigurationBytes, problem);
}

std::vector<RemoteOutputOffer> scanRemoteOutputs(const std::string& folder, int remoteGroups) {
    std::vector<std::string> names;
    std::error_code error;
    // Iterating with an error_code means an unreadable folder, or an error midway, ends the loop
    // with the names gathered so far instead of throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (hasQx2Extension(name)) names.push_back(name);
    }
    // Sorting gives a fixed, byte-wise order of files, and so of offers.
    std::sort(names.begin(), names.end());

    std::vector<RemoteOutputOffer> offers;
    for (const std::string& name : names) {
        // Files that cannot be read are skipped without a message.
        const auto lines = readLinkedFile(folder, name);
        if (!lines) continue;
        for (RemoteOutputOffer& offer : remoteOutputsOf(*lines, name, remoteGroups))
            offers.push_back(std::move(offer));
    }
    return offers;
}

std::vector<RemoteOutputOffer> remoteOutputsOf(const TextLines& lines, const std::string& file, int remoteGroups) {
    std::vector<RemoteOutputOffer> offers;
    const GroupSpan outputs = GroupIndex(lines, kLinkGroups).find(kRemoteOutputs);
    if (!outputs.found) return offers;
    // The unit location is the value of the "Location" key, or empty when the key is missing.
    const std::string location(findValueOfKey(lines, "Location").value_or(std::string_view()));
    int seen = 0;
    // Stops once remoteGroups outputs have been seen. Untyped outputs count toward that total even
    // though they give no offer.
    for (std::size_t i = outputs.header + 1; i < outputs.end && seen < remoteGroups; ++i) {
        const std::string_view line = lines[i];
        // "OnX=Type": an output of this program's letters; other lines are no output.
        if (line.size() < 5 || line.substr(0, 2) != "On" || line[3] != '=') continue;
        // With remoteGroups 3, only "OnA", "OnB" and "OnC" count; an "OnD=" line is skipped and
        // not counted.
        if (line[2] < 'A' || line[2] >= 'A' + remoteGroups) continue;
        ++seen;
        if (const auto kind = remoteKindOf(line.substr(4)))
            offers.push_back({*kind, location, std::string(line.substr(0, 3)), file});
    }
    return offers;
}

std::vector<LinkedVariable> linkedVariables(const Variant& variant, const TextLines& lines, std::string_view output,
                                            RemoteKind kind, const MessageSink& sink) {
    std::vector<LinkedVariable> variables;
    // The quiet sink swallows decoding messages, so only group faults reach the caller's sink.
    const MessageSink quiet = [](const Message&) {};
    const GroupIndex index(lines, kLinkGroups);
    // An analog output has one variable, keyed as the output name plus "01". Its alias is looked
    // up in the analog alias group, and only when the decoded input is not empty.
    if (kind == RemoteKind::Analog) {
        const GroupSpan codes = linkGroup(index, kAnalogAssociations, sink);
        const GroupSpan aliases = linkGroup(index, kKncAliases, sink);
        const std::string key = std::string(output) + "01";
        const std::string input(trimBlanks(decodeInputCode(variant, index.value(codes, key), quiet)));
        variables.push_back({key, input, input.empty() ? "" : index.value(aliases, input)});
        return variables;
    }
    const GroupSpan codes =
        linkGroup(index, kind == RemoteKind::Level ? kLevelAssociations : kCommandAssociations, sink);
    const GroupSpan aliases = linkGroup(index, kDigitalInputAliases, sink);
    // Level and command outputs both read remoteLevelVariables keys, each the output name followed
    // by twoDigits(v + 1).
    for (int v = 0; v < variant.remoteLevelVariables; ++v) {
        const std::string key = std::string(output) + twoDigits(v + 1);
        const std::string input(trimBlanks(decodeEquation(variant, index.value(codes, key), quiet)));
        std::string alias;
        // Inputs starting with "If" take the description of the variant's predefined input, or no
        // alias when predefinedIndex gives -1.
        if (input.rfind("If", 0) == 0) {
            const int predefined = variant.predefinedIndex(input);
            if (predefined >= 0) alias = std::string(variant.predefinedInputs[static_cast<std::size_t>(predefined)].description);
        } else if (!input.empty()) {
            // A negated input is described as the input itself.
            alias = index.value(aliases, input.front() == '!' ? std::string_view(input).substr(1) : input);
        }
        variables.push_back({key, input, alias});
    }
    return variables;
}

std::vector<std::string> descriptionLines(const std::string& location, const std::vector<LinkedVariable>& variables) {
    std::vector<std::string> lines;
    // Each line is location, input and alias joined by "-". For example, location "X", input "E3"
    // and an empty alias give "X-E3-".
    for (const LinkedVariable& v : variables) lines.push_back(location + "-" + v.input + "-" + v.alias);
    return lines;
}

} // namespace dorva
