#pragma once
// A reply of the unit is read strictly before it is stored: what a noisy line changed in it must
// not become a file that opens as good. A configuration holds the groups and keys the writer
// writes, each value in the shape the writer gives it; a records reply reads as the records viewer
// reads it; a state reply is made of key=value lines in the characters the unit writes.

#include "core/comm/ReplyStorage.h"

#include <optional>
#include <string>
#include <string_view>

namespace dorva {

struct ReplyDamage {
    ReplyKind kind = ReplyKind::Configuration;
    std::size_t line = 0; // the first line that does not read, from 1; 0 when the reply lacks a whole group
    std::string reason;   // for the user
    bool operator==(const ReplyDamage&) const = default;
};

// The first place where a Configuration, Records or State reply (the bytes before its EOT) does not
// read; nothing when it reads throughout. A configuration may lack what the reader takes from the
// older files it opens: the record keys past the last one sent, and "Unifilar" with the three
// bus-disconnector equations.
std::optional<ReplyDamage> firstDamagedLine(ReplyKind kind, const Variant& variant, std::string_view reply);

// "La configuración recibida está dañada", the line and why, and that nothing was stored.
Message damagedReplyMessage(const ReplyDamage& damage);
// "Recepción descartada: línea 12 dañada", for the status panel.
std::string damagedReplyStatus(const ReplyDamage& damage);

} // namespace dorva
