/*
 * Builds the yes/no question a save dialog may need about the chosen path, and loops the save
 * dialog until the user cancels or confirms.
 */
#include "ui/platform/FileDialogService.h"

#include "ui/platform/QtText.h"

#include <QFileInfo>

namespace dorva::ui {

std::optional<Message> saveQuestion(const FileRequest& request, const QString& path) {
    const QFileInfo file(path);
    const std::string title = toStd(request.title.isEmpty() ? QStringLiteral("Guardar como") : request.title);
    // The overwrite question is checked first; an existing file with only confirmCreate set asks
    // nothing.
    if (file.exists() && request.confirmOverwrite)
        return Message{toStd(file.fileName()) + " ya existe.\n¿Desea reemplazarlo?", title, MessageIcon::Warning,
                       MessageButtons::YesNo};
    if (!file.exists() && request.confirmCreate)
        return Message{toStd(file.fileName()) + "\nEl archivo no existe.\n¿Desea crearlo?", title,
                       MessageIcon::Question, MessageButtons::YesNo};
    return std::nullopt;
}

std::optional<FileChoice> FileDialogService::chooseSaveFile(const FileRequest& request) {
    // Each "No" brings the dialog back; only a cancel in the dialog itself ends the loop without a
    // choice.
    for (;;) {
        auto choice = saveFile(request);
        if (!choice) return std::nullopt;
        const auto question = saveQuestion(request, choice->path);
        // A request that wants no question returns the first choice at once.
        if (!question || confirm(*question)) return choice;
    }
}

} // namespace dorva::ui
