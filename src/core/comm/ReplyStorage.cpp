/*
 * Turns a complete reply of the unit into what is kept: the oversize message naming its kind's
 * limit, the serial and password of an access reply, and the bytes of a stored file. A
 * configuration reply is completed with the groups a configuration file needs before its lines are
 * joined with CR LF; other kinds are only split and joined again.
 */
#include "core/comm/ReplyStorage.h"

#include "core/fileformat/GroupNames.h"
#include "core/text/Cp1252.h"

namespace dorva {
namespace {

// Whole KiB, rounded down by the shift: 262144 bytes gives "256 KiB", 5000 bytes "4 KiB".
std::string kibText(std::size_t bytes) { return std::to_string(bytes >> 10) + " KiB"; }

} // namespace

Message oversizedReplyMessage(ReplyKind kind) {
    return Message{"Respuesta demasiado larga: pasa de " + kibText(replyLimit(kind)) + "\nNo se guardó ningún dato",
                   kTitleError, MessageIcon::Error};
}

UnitAccess readAccessReply(std::string_view reply) {
    // The reply is Windows-1252 and is converted before splitting, so both values come back as
    // UTF-8.
    const Lines lines = splitLines(cp1252ToUtf8(reply));
    return UnitAccess{valueOfKey(lines, "Nro Serie"), valueOfKey(lines, "Clave")};
}

Lines completeReadBackConfiguration(std::string_view reply, std::string_view versionText) {
    Lines lines = splitLines(reply);
    // The unit reports its serial number on the first line of its system information; that line
    // becomes the file's access group. A reply without the group gives its first line, an empty
    // reply nothing.
    std::optional<std::string> copied;
    if (const auto info = findLine(lines, group::kSystemInformation)) {
        // The line after the header is taken only if it exists; a header on the last line leaves
        // the access group without a line.
        if (*info + 1 < lines.size()) copied = lines[*info + 1];
    } else if (!lines.empty()) {
        copied = lines.front();
    }
    for (const char* header : {group::kDigitalInputAliases, group::kLevelAliases, group::kCommandAliases,
                               group::kAnalogAliases, group::kKncAliases}) {
        lines.emplace_back(header);
        lines.emplace_back();
    }
    lines.emplace_back(group::kRemoteAccess);
    if (copied) lines.push_back(*copied);
    lines.emplace_back();
    lines.emplace_back(group::kVersion);
    // The version text arrives as UTF-8 and is stored as Windows-1252, like the reply's own lines.
    lines.push_back("Version=" + utf8ToCp1252(versionText));
    lines.emplace_back();
    lines.emplace_back(group::kRemoteLinks);
    lines.emplace_back();
    lines.emplace_back();
    return lines;
}

std::string replyFileBytes(ReplyKind kind, std::string_view reply, std::string_view versionText) {
    if (kind == ReplyKind::Configuration) return joinLinesCrLf(completeReadBackConfiguration(reply, versionText));
    return joinLinesCrLf(splitLines(reply));
}

} // namespace dorva
