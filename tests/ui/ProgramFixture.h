#pragma once
// One program's windows with scripted message boxes and file dialogs, settings in a folder of
// their own, and a way to act on the next modal dialog.

#include "core/variant/Variant.h"
#include "ui/app/MainActions.h"
#include "ui/app/ProgramWindows.h"
#include "ui/app/TMainForm.h"
#include "ui/platform/HelpWindow.h"
#include "ui/platform/ProgramSettings.h"
#include "ui/platform/RecordingMessageService.h"
#include "ui/platform/ScriptedFileDialogService.h"

#include <QDialog>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace dorva::ui::test {

// The pages of a PDF file as pdfinfo counts them; -1 when it cannot tell.
int pdfPageCount(const QString& path);

class ProgramFixture {
public:
    explicit ProgramFixture(const Variant& variant = Variant::dorva2());

    TMainForm& main() { return windows->main(); }
    // The document and workspace behind the windows, for preparing a case; the windows only read them.
    Workspace& workspace() { return main().session().workspace_; }
    ConfigDocument& doc() { return workspace().document(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs `action` on the next modal dialog once it is shown.
    static void whenModal(std::function<void(QDialog*)> action);
    // New with the location dialog and the resources dialog accepted, with `boards` ticked.
    void newDocument(FittedBoards boards = {});
    // Save options accepted (no serial number, no password).
    static void acceptSaveOptions();
    // Writes a configuration of this program without faults (the five users with distinct keys)
    // and opens it through "Abrir".
    QString openErrorFreeFile(const QString& name);

    QTemporaryDir dir;
    RecordingMessageService messages;
    ScriptedFileDialogService files;
    ProgramSettings settings;
    HelpWindow help;
    Services services{messages, files, settings, help};
    std::unique_ptr<ProgramWindows> windows;

private:
    const Variant& variant_;
};

} // namespace dorva::ui::test
