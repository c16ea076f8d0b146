/*
 * Reads one unit file into a UnitFile. After a version check, the lines are loaded into a
 * Workspace as opening would load them, with all messages dropped, then checked, and the error
 * report's lines are counted. Remote input links come from the loaded document and are then
 * overwritten by the values stored in the raw lines wherever those values split into link fields.
 * Each published remote output is resolved for a consumer of either generation. A unit that cannot
 * be loaded or is foreign carries only its file name and a problem text.
 */
#include "core/substation/UnitFile.h"

#include "core/document/Identifiers.h"
#include "core/fileformat/ConfigReader.h"
#include "core/fileformat/GroupIndex.h"
#include "core/fileformat/GroupNames.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/fileformat/ProgramOfFile.h"
#include "core/reports/ErrorReport.h"

#include <string_view>

namespace dorva {
namespace {

// Generation 1 selects the first variant; any other number, 0 included, selects the second.
const Variant& variantOf(int generation) { return generation == 1 ? Variant::dorva1() : Variant::dorva2(); }

std::vector<InputLink> inputLinksOf(const ConfigDocument& doc) {
    std::vector<InputLink> links;
    // Walks the remote groups in order. A group whose type field names no known kind is skipped,
    // so a unit can have fewer inputs than groups.
    for (int g = 0; g < doc.variant().remoteGroups; ++g) {
        const Row& row = doc.remoteInputTypes.at(remoteInputKey(g));
        const auto kind = remoteKindOf(row.field(col::remoteInput::type));
        if (!kind) continue;
        InputLink link{remoteInputKey(g),
                       *kind,
                       {row.field(col::remoteInput::type), row.field(col::remoteInput::origin),
                        row.field(col::remoteInput::location), row.field(col::remoteInput::file)},
                       {}};
        // One description for each alias entry of the input's kind in that group.
        for (const RemoteEntry& entry : doc.remoteInputAliases(*kind, g)) link.descriptions.push_back(entry.value);
        links.push_back(std::move(link));
    }
    return links;
}

// The links as the file holds them. Reading blanks every control character, but a tab is a character
// of a file name like any other, and the link must be looked up by the name the file really has.
void keepStoredLinks(std::vector<InputLink>& inputs, const TextLines& lines) {
    static constexpr const char* kHeaders[] = {group::kRemoteLinks};
    const GroupIndex index(lines, kHeaders);
    const GroupSpan links = index.find(group::kRemoteLinks);
    // Without the group, the links read from the document stay as they are.
    if (!links.found) return;
    // An input whose stored value does not split into link fields keeps the link the document gave
    // it.
    for (InputLink& in : inputs)
        if (auto fields = linkFieldsOf(index.value(links, in.input)))
            in.link = {std::move((*fields)[0]), std::move((*fields)[1]), std::move((*fields)[2]),
                       std::move((*fields)[3])};
}

} // namespace

bool isUnitFileName(std::string_view name) {
    // The name must be longer than its extension: ".qx2" alone is refused, while "a.QX2" is
    // accepted.
    if (name.size() <= 4) return false;
    const std::string_view extension = name.substr(name.size() - 4);
    return equalsIgnoreCase(extension, ".qx2") || equalsIgnoreCase(extension, ".qxc");
}

UnitFile readUnitFile(const std::string& folder, const std::string& name) {
    std::string problem;
    auto lines = readLinkedFile(folder, name, &problem);
    if (!lines) {
        UnitFile unit;
        unit.file = name;
        // problem is never left empty on this path, so read() reports the unit as unread.
        unit.problem = problem.empty() ? std::string("No se pudo leer") : problem;
        return unit;
    }
    return readUnitLines(std::move(*lines), name);
}

UnitFile readUnitLines(TextLines lines, const std::string& name) {
    UnitFile unit;
    unit.file = name;
    // A name shorter than four characters is compared whole, so its size never matches ".qxc" and
    // the result is false.
    unit.readBack = equalsIgnoreCase(std::string_view(name).substr(name.size() < 4 ? 0 : name.size() - 4), ".qxc");
    // The generation as the launcher tells it; a text that names neither version is foreign.
    const int generation = std::string_view(programOfText(lines)) == "dorva1" ? 1 : 2;
    const Variant& variant = variantOf(generation);
    // Any program name other than "dorva1" is tried as the second generation. When the version
    // check then fails, generation stays 0 and the unit is foreign.
    if (!checkFileVersion(variant, lines)) {
        unit.problem = kProblemForeign;
        return unit;
    }
    unit.generation = generation;
    // Empty when the lines have no Location key.
    unit.location = std::string(findValueOfKey(lines, "Location").value_or(std::string_view()));

    // The file read as Open reads it, then judged by the full check.
    const MessageSink quiet = [](const Message&) {};
    // The quiet sink drops every message from reading and checking; only the count of error report
    // lines is kept.
    Workspace workspace(variant, '.');
    workspace.setMessageSink(quiet);
    OpenedFile opened;
    opened.result = OpenResult::Opened;
    opened.lines = std::move(lines);
    // The lines were moved into opened.lines, and the later steps read opened.lines rather than
    // lines.
    readOpenedFile(workspace.document(), opened, name, ReadFeedback{quiet, {}, {}}, readHooks(workspace));
    workspace.checkTable(variant.tableCodes.all);
    unit.errors = static_cast<int>(buildErrorReport(workspace.document()).lines.size());
    unit.inputs = inputLinksOf(workspace.document());
    // Must run after inputLinksOf, because it overwrites the document's links with those stored in
    // the raw lines.
    keepStoredLinks(unit.inputs, opened.lines);

    for (const RemoteOutputOffer& offer : remoteOutputsOf(opened.lines, name, variant.remoteGroups)) {
        PublishedOutput published{offer.output, offer.kind, {}};
        // Consumer generation 1 fills variables[0] and generation 2 fills variables[1], each
        // resolved with its own variant.
        for (int consumer = 1; consumer <= 2; ++consumer)
            published.variables.at(static_cast<std::size_t>(consumer - 1)) =
                linkedVariables(variantOf(consumer), opened.lines, offer.output, offer.kind, quiet);
        unit.outputs.push_back(std::move(published));
    }
    return unit;
}

} // namespace dorva
