/*
 * Checks and describes the file a reception is saved in: `receptionChoice` gives the extension,
 * dialog filter, title, reply kind and request line for each kind, and `prepareReceptionFile` vets
 * a chosen path against those choices.
 */
#include "core/comm/ReceptionFile.h"

#include "core/fileformat/FileAccess.h"
#include "core/text/Lines.h"

#include <filesystem>

namespace dorva {

const ReceptionChoice& receptionChoice(ReceptionKind kind) {
    static const ReceptionChoice choices[] = {
        {"qxc", "Conf. leída QX4100(*.qxc)|*.qxc", "Guardar Configuración Leída", ReplyKind::Configuration,
         "Leer Configuracion\r\n"},
        {"csv", "Datos separados por coma(*.csv)|*.csv", "Guardar Registros", ReplyKind::Records, "Leer Registros\r\n"},
        {"txt", "Archivo de Texto(*.txt)|*.txt", "Guardar Información", ReplyKind::State, "Leer Estado\r\n"},
    };
    // The table is indexed by the enum value, so its rows must stay in the order Configuration,
    // Records, State.
    return choices[static_cast<int>(kind)];
}

Message receptionBusyMessage() { return Message{"No se puede Recibir", kTitleError, MessageIcon::Error}; }

std::optional<Message> prepareReceptionFile(ReceptionKind kind, const std::string& path,
                                            const std::string& openConfiguration) {
    const std::string extension = std::filesystem::path(path).extension().string();
    // `extension()` keeps the dot, hence `substr(1)`; it is empty for a path with no extension.
    // For example, "datos.QXC" gives ".QXC", then "QXC", which matches "qxc".
    if (extension.empty() || !equalsIgnoreCase(extension.substr(1), receptionChoice(kind).extension))
        return Message{"Extensión de archivo no válida", kTitleWarning, MessageIcon::Error};
    if (!openConfiguration.empty() && sameFile(path, openConfiguration))
        return Message{kMessageReceptionOverOpenFile, kTitleError, MessageIcon::Error};
    std::string problem;
    // This is checked last, so an extension or open-file refusal is reported first.
    if (!checkReplaceable(path, &problem))
        return Message{std::string(kMessageCannotOpenFile) + "\n" + problem, kTitleError, MessageIcon::Error};
    return std::nullopt;
}

} // namespace dorva
