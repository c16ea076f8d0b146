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
#include <source_location>

namespace dorva::ui::test {

// The pages of a PDF file as pdfinfo counts them; -1 when it cannot tell.
int pdfPageCount(const QString& path);

class ProgramFixture {
public:
    explicit ProgramFixture(const Variant& variant = Variant::dorva2());
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    TMainForm& main() { return windows->main(); }
    // The document and workspace behind the windows, for preparing a case; the windows only read them.
    Workspace& workspace() { return main().session().workspace_; }
    ConfigDocument& doc() { return workspace().document(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs `action` on the next modal dialog once it is shown. A dialog that has not shown by the
    // time the last program goes fails the test at the line that armed the watch.
    static void whenModal(std::function<void(QDialog*)> action,
                          std::source_location armedAt = std::source_location::current());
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
