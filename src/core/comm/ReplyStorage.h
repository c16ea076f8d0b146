#pragma once
// What becomes of a complete reply of the unit (the bytes before its EOT, Windows-1252).

#include "core/common/Message.h"
#include "core/fileformat/FileAccess.h"
#include "core/text/Lines.h"
#include "core/variant/Variant.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dorva {

// The kinds of reply the incoming processor collects.
enum class ReplyKind { Configuration = 1, Records = 2, State = 3, Access = 4 };

// How much of a reply is kept before its EOT; a reply that passes its limit is refused and nothing
// of it stored. The device groups of a configuration with every equation at its longest and every
// board fitted take about 57 KiB, an access or state reply a few lines; records may fill what the
// records viewer opens.
inline constexpr std::size_t kAccessReplyLimit = std::size_t{4} << 10;
inline constexpr std::size_t kConfigurationReplyLimit = std::size_t{256} << 10;
inline constexpr std::size_t kStateReplyLimit = std::size_t{64} << 10;
inline constexpr std::size_t kRecordsReplyLimit = kMaxRecordsBytes;

constexpr std::size_t replyLimit(ReplyKind kind) {
    switch (kind) {
    case ReplyKind::Configuration:
        return kConfigurationReplyLimit;
    case ReplyKind::Records:
        return kRecordsReplyLimit;
    case ReplyKind::State:
        return kStateReplyLimit;
    case ReplyKind::Access:
        break;
    }
    return kAccessReplyLimit;
}

// "Respuesta demasiado larga", naming the limit of its kind.
Message oversizedReplyMessage(ReplyKind kind);

struct UnitAccess {
    std::string serial;   // value of "Nro Serie", UTF-8
    std::string password; // value of "Clave", scrambled, UTF-8
};

// The values of the access reply's "Nro Serie" and "Clave" lines; empty when absent.
UnitAccess readAccessReply(std::string_view reply);

// The lines of a configuration reply completed with the groups the unit does not keep, so that
// it opens as a configuration file: the alias groups, "[Acceso Remoto]" with the unit's first
// system-information line, the version group with `versionText` (UTF-8) and the link group.
Lines completeReadBackConfiguration(std::string_view reply, std::string_view versionText);

// The bytes of the file a reply of `kind` (Configuration, Records or State) is stored as: its
// lines each ended by CR LF.
std::string replyFileBytes(ReplyKind kind, std::string_view reply, std::string_view versionText);

} // namespace dorva
