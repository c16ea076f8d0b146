// The one edit path in the windows: every accepted change is one step of the history, undone and
// redone from the Edición menu, the toolbar and the keyboard, with pages and the error report
// following; New, Open and Close start the history afresh.

#include "LedEdits.h"
#include "ProgramFixture.h"

#include "core/editing/DocumentEdit.h"
#include "ui/app/DocumentTableModel.h"
#include "ui/app/PageTableListView.h"
#include "ui/document/TFormRecursos.h"
#include "ui/platform/QtText.h"

#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <optional>

namespace dorva::ui::test {
namespace {

// Reads what the named page list shows at a row and column through its model's display data, so a
// test checks what the user sees and not only the document; the view must exist under the main
// window, since the pointer is used without a null check.
QString shownText(ProgramFixture& program, const char* view, int row, int column) {
    auto* list = program.main().findChild<PageTableListView*>(view);
    return list->model()->data(list->model()->index(row, column)).toString();
}

// Menu order, Spanish labels and shortcuts of the Edición actions; with no document there is no
// history, so Deshacer and Rehacer both start disabled.
TEST(UndoHistory, EditionMenuFollowsArchivoWithItsShortcutsAndToolbarButtons) {
    ProgramFixture program;
    const QList<QAction*> menus = program.main().menuBar()->actions();
    // Asserted first so that indexing the first two menus below cannot run past a shorter menu
    // bar.
    ASSERT_GE(menus.size(), 2);
    EXPECT_EQ(menus[0]->objectName(), "MenuItemArchivo");
    EXPECT_EQ(menus[1]->objectName(), "MenuItemEdicion");
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Edición"));
    MainActions& a = program.main().actions();
    EXPECT_EQ(a.deshacer->text(), "&Deshacer");
    EXPECT_EQ(a.deshacer->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(a.rehacer->text(), "&Rehacer");
    // Rehacer answers to two sequences, compared as an ordered list with Ctrl+Y first; the
    // keyboard test below presses both.
    EXPECT_EQ(a.rehacer->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_TRUE(a.toolBar->actions().contains(a.toolDeshacer));
    EXPECT_TRUE(a.toolBar->actions().contains(a.toolRehacer));
    EXPECT_FALSE(a.deshacer->isEnabled());
    EXPECT_FALSE(a.rehacer->isEnabled());
}

TEST(UndoHistory, EachChangeIsOneStepUndoneAndRedoneWithThePageAndErrorFlagFollowing) {
    ProgramFixture program;
    program.newDocument(kntInA());
    DocumentSession& session = program.main().session();
    MainActions& a = program.main().actions();
    ConfigDocument& doc = program.doc();
    // A full copy of L02 before any edit, compared after both undos to prove the whole row comes
    // back and not only its text.
    const auto original = doc.leds.at("L02");

    QSignalSpy changed(&session, &DocumentSession::changed);
    session.apply(ledEdit(doc, "L02", "IdA01 ", "0,0,0;7,0,0;"));
    ASSERT_EQ(changed.size(), 1);
    // Rows count from zero with L01 at 0, so L02 is row 1 and the single announcement names
    // exactly the edited row.
    EXPECT_EQ(changed[0][0].value<DocumentChanges>().rows, (std::vector<RowRef>{{TableId::Leds, 1}}));
    session.apply(ledEdit(doc, "L03", "IdD01 ", "0,3,0;7,0,0;")); // no board D: faulty
    // The faulty edit is still accepted as a step, so the count is two and the page shows its text
    // with the error icon.
    EXPECT_EQ(session.history().count(), 2);
    EXPECT_EQ(shownText(program, "ListViewEcuLeds", 2, 1), "IdD01 ");
    EXPECT_EQ(doc.leds.at("L03").icon, kStateError);
    EXPECT_TRUE(a.deshacer->isEnabled());
    EXPECT_TRUE(a.toolDeshacer->isEnabled());

    // Toolbar button and menu action share the history: the first undo takes back L03, the second
    // L02, after which nothing is left to undo.
    a.toolDeshacer->trigger();
    EXPECT_EQ(doc.leds.at("L03").field(col::led::text), "");
    EXPECT_EQ(doc.leds.at("L03").icon, kStateEmpty);
    EXPECT_EQ(shownText(program, "ListViewEcuLeds", 2, 1), "");
    a.deshacer->trigger();
    EXPECT_EQ(doc.leds.at("L02"), original);
    EXPECT_FALSE(a.deshacer->isEnabled());

    // Shortcuts reach the shown, active window.
    program.main().show();
    program.main().activateWindow();
    // Asserted so the key clicks below are not sent to a window that is not yet active, where the
    // shortcuts would not fire.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.main()));
    // Ctrl+Y redoes L02 and Ctrl+Shift+Z redoes L03, one shortcut per step, proving both redo
    // sequences work.
    QTest::keyClick(program.main().windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(program.main().windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc.leds.at("L02").field(col::led::text), "IdA01 ");
    // L02 comes back marked correct, unlike L03 whose identifier names no fitted board.
    EXPECT_EQ(doc.leds.at("L02").icon, kStateCorrect);
    EXPECT_EQ(doc.leds.at("L03").field(col::led::text), "IdD01 ");
    EXPECT_FALSE(a.rehacer->isEnabled());
    // Ctrl+Z takes back only the latest step, leaving the index at 1: one of the two steps still
    // applied.
    QTest::keyClick(program.main().windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.leds.at("L03").field(col::led::text), "");
    EXPECT_EQ(session.history().index(), 1);
}

TEST(UndoHistory, AcceptingWithoutChangeMakesNoStep) {
    ProgramFixture program;
    program.newDocument();
    const Row& row = program.doc().leds.at("L01");
    // The edit carries the row's own text and code, so it changes nothing and must not become a
    // step.
    program.main().session().apply(ledEdit(program.doc(), "L01", row.field(col::led::text), row.field(col::led::code)));
    EXPECT_EQ(program.main().session().history().count(), 0);
}

// An accepted value equal to the document's, after an undo, keeps what Rehacer can redo.
TEST(UndoHistory, AnUnchangedAcceptanceKeepsTheRedo) {
    ProgramFixture program;
    program.newDocument();
    DocumentSession& session = program.main().session();
    const Row& row = program.doc().leds.at("L01");
    // The fresh row's values are kept before editing so they can be accepted again after the undo.
    const std::string emptyText = row.field(col::led::text), emptyCode = row.field(col::led::code);
    session.apply(ledEdit(program.doc(), "L01", "V ", "1,0,18;7,0,0;"));
    ASSERT_EQ(session.history().count(), 1);
    session.history().undo();
    ASSERT_TRUE(session.history().canRedo());
    // A real step here would cut off what Rehacer can redo; the check after it proves the equal
    // value makes no step.
    session.apply(ledEdit(program.doc(), "L01", emptyText, emptyCode));
    EXPECT_TRUE(session.history().canRedo());
    session.history().redo();
    EXPECT_EQ(program.doc().leds.at("L01").field(col::led::text), "V ");
    // Undoing after the redo returns to the saved empty text, so redo and undo moved over the same
    // single step.
    session.history().undo();
    EXPECT_EQ(program.doc().leds.at("L01").field(col::led::text), emptyText);
}

// A check run alone mends a wrong state icon but is no step, so what Rehacer could redo stays.
TEST(UndoHistory, ACheckAloneMendsStatesWithoutAStep) {
    ProgramFixture program;
    program.newDocument();
    DocumentSession& session = program.main().session();
    session.apply(ledEdit(program.doc(), "L01", "V ", "1,0,18;7,0,0;"));
    session.history().undo();
    ASSERT_TRUE(session.history().canRedo());
    // rows[0] is L01; its state is changed directly, outside the session, so the document holds a
    // wrong state without any step.
    Row& row = program.doc().leds.rows[0];
    const std::string rightState = row.field(col::led::state);
    // "1" becomes "0" and any other value becomes "1", so the written state always differs from
    // the right one.
    row.field(col::led::state) = rightState == "1" ? "0" : "1";
    // Only the LED table's check runs; it recomputes the state, and the history keeps its one
    // undone step and its redo.
    session.apply(checkEdit({checkCodeOf(session.variant(), TableId::Leds)}));
    EXPECT_EQ(row.field(col::led::state), rightState);
    EXPECT_EQ(session.history().count(), 1);
    EXPECT_TRUE(session.history().canRedo());
}

TEST(UndoHistory, UndoingAChangeOfBoardsGivesBackTheValuesTheRebuildWiped) {
    ProgramFixture program;
    program.newDocument(kntInA());
    ConfigDocument& doc = program.doc();
    // A description on the fourth input of the first KNT store, carried into the digital inputs by
    // the rebuild, so the board change below has something to wipe.
    doc.stores.knt[0].inputs[3].description = "Seccionador";
    program.workspace().rebuildBoards();

    // The handler must be registered before Definir is triggered, since the resources dialog runs
    // modally and blocks until it is answered.
    ProgramFixture::whenModal([](QDialog* resources) {
        // Unchecking the first Knt21 board removes it, so the rebuild leaves no digital inputs and
        // clears the store's description.
        qobject_cast<TFormRecursos*>(resources)->list(BoardKind::Knt21)->item(0)->setCheckState(Qt::Unchecked);
        resources->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    program.main().actions().definir->trigger();
    EXPECT_TRUE(doc.digitalInputs.empty());
    EXPECT_EQ(doc.stores.knt[0].inputs[3].description, "");

    // One undo brings back the board, the digital inputs and the store description together: the
    // board change and its rebuild form a single step.
    program.main().actions().deshacer->trigger();
    EXPECT_TRUE(doc.boards.fitted(BoardKind::Knt21, 0));
    EXPECT_EQ(doc.digitalInputs.at("IdA04").field(col::digitalInput::description), "Seccionador");
    // Row 3, column 2 of the digital input list is IdA04's description, matching the fourth store
    // input set above.
    EXPECT_EQ(shownText(program, "ListViewEntradasDigitales", 3, 2), "Seccionador");
    program.main().actions().rehacer->trigger();
    EXPECT_TRUE(doc.digitalInputs.empty());
}

TEST(UndoHistory, NewOpenAndCloseStartAfreshAndUndoingToTheFileLeavesNothingToSave) {
    ProgramFixture program;
    program.newDocument();
    DocumentSession& session = program.main().session();
    session.apply(ledEdit(program.doc(), "L01", "V ", "1,0,18;7,0,0;"));
    ASSERT_EQ(session.history().count(), 1);

    const QString file = program.path("a.qx2");
    // The queued answer is taken by the file dialog that Guardar opens for a document that has no
    // file yet.
    program.files.answers.push_back(FileChoice{file, 1});
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardar->trigger();
    ASSERT_EQ(session.name(), toStd(file));
    EXPECT_FALSE(session.isModified());
    session.apply(ledEdit(program.doc(), "L01", "F ", "1,0,19;7,0,0;"));
    EXPECT_TRUE(session.isModified());
    // Undoing back to the step that was saved makes the document equal to its file again, so there
    // is nothing to save.
    program.main().actions().deshacer->trigger();
    EXPECT_FALSE(session.isModified());

    // Closing empties the history; the reopened file then starts a new one in which the edit at
    // the next apply is the only step.
    program.main().actions().cerrar->trigger();
    EXPECT_EQ(session.history().count(), 0);
    program.files.answers.push_back(FileChoice{file, 1});
    program.main().actions().abrir->trigger();
    ASSERT_TRUE(session.isOpen());
    session.apply(ledEdit(program.doc(), "L01", "F ", "1,0,19;7,0,0;"));
    EXPECT_EQ(session.history().count(), 1);
    // Answers No to the message raised before the modified document is replaced, so New goes ahead
    // and the history starts afresh.
    program.messages.answers.push_back(MessageAnswer::No);
    program.newDocument();
    EXPECT_EQ(session.history().count(), 0);
}

// The session announces its name, whether the document differs from its file and whether Deshacer
// and Rehacer can run; the title and the toolbar follow each announcement at once, nothing polls.
TEST(UndoHistory, SessionAnnouncesNameModificationAndUndoState) {
    ProgramFixture program;
    DocumentSession& session = program.main().session();
    MainActions& a = program.main().actions();
    QSignalSpy names(&session, &DocumentSession::nameChanged);
    QSignalSpy modified(&session, &DocumentSession::modifiedChanged);
    QSignalSpy undoState(&session, &DocumentSession::undoStateChanged);
    // Gives "-" while no name was announced, so a missing announcement cannot pass for the empty
    // name expected after Cerrar.
    auto lastName = [&] { return names.isEmpty() ? QString("-") : names.back()[0].toString(); };
    // Empty while nothing was announced, so the check that follows fails unless the new document
    // actually announced its modified state.
    auto lastModified = [&] { return modified.isEmpty() ? std::optional<bool>{} : modified.back()[0].toBool(); };
    const QString prefix = toQ(program.doc().variant().windowTitlePrefix);

    program.newDocument();
    EXPECT_EQ(lastName(), kNewDocumentName);
    EXPECT_EQ(program.main().windowTitle(), prefix + kNewDocumentName);
    // A new document has no file, so it is announced as modified from the start.
    EXPECT_EQ(lastModified(), true);

    const QString file = program.path("b.qx2");
    program.files.answers.push_back(FileChoice{file, 1});
    ProgramFixture::acceptSaveOptions();
    a.guardar->trigger();
    // Saving announces the name and the modified state but leaves the undo state untouched, so
    // this spy must still be empty.
    EXPECT_TRUE(undoState.isEmpty()) << "saving is no step";
    EXPECT_EQ(lastName(), file);
    EXPECT_EQ(program.main().windowTitle(), prefix + file);
    EXPECT_EQ(lastModified(), false);

    session.apply(ledEdit(program.doc(), "L01", "F ", "1,0,19;7,0,0;"));
    EXPECT_EQ(lastModified(), true);
    EXPECT_FALSE(undoState.isEmpty()) << "the first step is announced (the undo stack tells Deshacer and Rehacer apart)";
    EXPECT_TRUE(a.toolDeshacer->isEnabled());
    a.toolDeshacer->trigger();
    EXPECT_EQ(lastModified(), false);
    // After undoing the only step, Deshacer is disabled and Rehacer enabled, both set from the
    // announcement and not by polling.
    EXPECT_FALSE(a.toolDeshacer->isEnabled());
    EXPECT_TRUE(a.toolRehacer->isEnabled());
    // Saved in place after an edit, the document no longer differs.
    session.apply(ledEdit(program.doc(), "L01", "G ", "1,0,19;7,0,0;"));
    EXPECT_EQ(lastModified(), true);
    ProgramFixture::acceptSaveOptions();
    a.guardar->trigger();
    EXPECT_EQ(lastModified(), false);

    a.cerrar->trigger();
    // After Cerrar the announced name is empty and the title shows the variant's prefix alone.
    EXPECT_EQ(lastName(), "");
    EXPECT_EQ(program.main().windowTitle(), prefix);
    EXPECT_FALSE(a.toolGuardar->isEnabled());
    EXPECT_FALSE(a.toolDeshacer->isEnabled());
}

} // namespace
} // namespace dorva::ui::test
