#pragma once
// The file a reception is stored in: the choices the save dialog offers for each kind and the
// check of the chosen file. The file itself is replaced only when the whole reply has come (an
// atomic save), so any failure on the way leaves it as it was.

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

inline constexpr const char* kMessageCannotOpenFile = "No se puede abrir el archivo";
inline constexpr const char* kMessageReceptionOverOpenFile =
    "No se puede guardar la recepción sobre la configuración abierta";

// Shown instead of the save dialog while a reception still runs.
Message receptionBusyMessage();

// Checks the extension (letter case ignored) and that the file can be replaced (a temporary file is
// made beside it and removed; a read-only file, a folder, a device or a pipe is refused), without
// touching it. A reception over `openConfiguration` (the configuration being edited, when given;
// links seen through) is refused. Nothing when the file is ready; otherwise the message to show
// before the dialog is shown again.
std::optional<Message> prepareReceptionFile(ReceptionKind kind, const std::string& path,
                                            const std::string& openConfiguration = {});

} // namespace dorva
