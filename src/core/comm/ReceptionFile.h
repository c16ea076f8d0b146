#pragma once
// The file a reception is stored in: the choices the save dialog offers for each kind and the
// check of the chosen file, which leaves it existing and empty.

#include "core/comm/ReplyStorage.h"
#include "core/common/Message.h"

#include <optional>
#include <string>

namespace dorva {

enum class ReceptionKind { Configuration = 0, Records = 1, State = 2 };

struct ReceptionChoice {
    const char* extension; // without the dot
    const char* filter;
    const char* title;
    ReplyKind reply;
    const char* request;   // the request line sent to the unit
};

const ReceptionChoice& receptionChoice(ReceptionKind kind);

// Shown instead of the save dialog while a reception still runs.
Message receptionBusyMessage();

// Checks the extension (letter case ignored) and creates or empties the file. Nothing when the
// file is ready; otherwise the message to show before the dialog is shown again.
std::optional<Message> prepareReceptionFile(ReceptionKind kind, const std::string& path);

} // namespace dorva
