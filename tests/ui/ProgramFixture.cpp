/*
 * Builds one program's windows for a test, with settings redirected to the fixture's temporary
 * folder, and drives modal dialogs by polling for them. whenModal arms a 5 ms timer that waits for
 * a visible active modal dialog; once one shows, the timer stops, leaves the shared list of armed
 * watches and runs the action. That list and the count of live fixtures are shared by all fixtures
 * in the process; when the last fixture goes, every watch still armed fails the test where it was
 * armed. A watch has to be armed before the action that opens its dialog, because the dialog's own
 * event loop blocks that action until it closes.
 */
#include "ProgramFixture.h"

#include "core/document/KeyScrambling.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/logic/Workspace.h"
#include "ui/document/TFormRecursos.h"

#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dorva::ui::test {

namespace {

// A watch armed by whenModal whose dialog has not shown yet, and where the test armed it.
struct ArmedWatch {
    QTimer* timer;
    std::source_location armedAt;
};
// Shared by every fixture, since whenModal is static and a watch may outlive the fixture that was
// current when it was armed.
std::vector<ArmedWatch> armedWatches;
// Lets nested fixtures coexist: watches expire only when the last of them is destroyed.
int programsAlive = 0;

} // namespace

ProgramFixture::ProgramFixture(const Variant& variant) : variant_(variant) {
    ++programsAlive;
    // Set before the windows are built, so any settings they read or write live under this
    // fixture's folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    windows = std::make_unique<ProgramWindows>(variant, services);
}

ProgramFixture::~ProgramFixture() {
    // The windows go first, so no dialog is left that a watch could still act on.
    windows.reset();
    // With no program left to show them, the dialogs still awaited never appeared: their watches
    // expire, each failing the test where it was armed.
    if (--programsAlive > 0) return;
    // std::exchange empties the list before the loop, so a later fixture starts with no leftover
    // watches.
    for (const ArmedWatch& watch : std::exchange(armedWatches, {})) {
        ADD_FAILURE_AT(watch.armedAt.file_name(), static_cast<int>(watch.armedAt.line()))
            << "the modal dialog awaited here never appeared";
        delete watch.timer;
    }
}

void ProgramFixture::whenModal(std::function<void(QDialog*)> action, std::source_location armedAt) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    armedWatches.push_back({timer, armedAt});
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Runs on every tick until a modal dialog is both active and visible; an armed watch keeps
        // polling meanwhile.
        if (!dialog || !dialog->isVisible()) return;
        // Stopped and unlisted before the action runs: the action may click a button that opens
        // another modal dialog and block inside it, and a still-running watch would then fire on
        // that new dialog. deleteLater is used because the timer is inside its own timeout.
        timer->stop();
        timer->deleteLater();
        std::erase_if(armedWatches, [timer](const ArmedWatch& w) { return w.timer == timer; });
        action(dialog);
    });
    timer->start();
}

void ProgramFixture::newDocument(FittedBoards boards) {
    // The resources watch is armed inside the location action, before its Aceptar is clicked,
    // because that click opens the resources dialog modally.
    whenModal([boards](QDialog* location) {
        whenModal([boards](QDialog* resources) {
            for (BoardKind kind : kBoardKinds) {
                QListWidget* list = qobject_cast<TFormRecursos*>(resources)->list(kind);
                // Only the slots that `boards` marks as fitted are ticked; the rest keep their
                // state.
                for (int slot = 0; slot < list->count(); ++slot)
                    if (boards.fitted(kind, slot)) list->item(slot)->setCheckState(Qt::Checked);
            }
            resources->findChild<QPushButton*>("ButtonAceptar")->click();
        });
        location->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    main().actions().nuevo->trigger();
}

void ProgramFixture::acceptSaveOptions() {
    whenModal([](QDialog* options) { options->findChild<QPushButton*>("ButtonAceptar")->click(); });
}

} // namespace dorva::ui::test

namespace dorva::ui::test {

QString ProgramFixture::openErrorFreeFile(const QString& name) {
    Workspace prepared(variant_, ',');
    // Distinct keys come from each user's index: user 0 gets "1000", user 4 gets "1004".
    for (std::size_t u = 0; u < prepared.document().users.size(); ++u)
        prepared.document().users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    const QString file = path(name);
    saveTextLines(file.toStdString(), writeConfiguration(prepared.document(), false));
    // The scripted file dialog takes its answer from this queue, so the choice must be queued
    // before "Abrir" is triggered.
    files.answers.push_back(FileChoice{file, 1});
    main().actions().abrir->trigger();
    return file;
}

} // namespace dorva::ui::test

namespace dorva::ui::test {

int pdfPageCount(const QString& path) {
    QProcess info;
    info.start("pdfinfo", {path});
    // A pdfinfo that does not finish in 20 s, or prints no "Pages:" line, gives -1.
    if (!info.waitForFinished(20000)) return -1;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.section(':', 1).trimmed().toInt();
    return -1;
}

} // namespace dorva::ui::test
