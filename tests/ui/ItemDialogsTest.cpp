// The table pages edited through their item dialogs as a user does: Enter or a click on a row, the
// equation editor and pickers opened from the dialog's labels, typing, Aceptar and Cancelar; the
// rows, check states and messages that result; and a file saved after editing, read back by the
// core reader.

#include "EditorDriving.h"
#include "FieldTyping.h"
#include "ListDriving.h"
#include "ProgramFixture.h"

#include "core/fileformat/OpenConfiguration.h"
#include "ui/app/PageTableListView.h"
#include "ui/editing/ClickLabel.h"
#include "ui/editing/TFormModoEcuLeds.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

PageTableListView* view(ProgramFixture& program, const char* name) {
    return program.main().findChild<PageTableListView*>(name);
}

// Selects row `row` of the list view and presses Enter on it; `work` acts in the dialog that opens.
void editRow(ProgramFixture& program, const char* list, int row, std::function<void(QDialog*)> work) {
    PageTableListView* v = view(program, list);
    // The current index decides which row the Enter key opens; column 0 is enough because the row
    // alone selects the item.
    v->setCurrentIndex(v->model()->index(row, 0));
    // Focus moves, and so the fields' rules, need the dialog to be the active window.
    ProgramFixture::whenModal([work = std::move(work)](QDialog* d) {
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        work(d);
    });
    // The handler is registered before Enter because the dialog opens modally from the key press;
    // `work` runs inside it, and the checks after editRow see the document only once the dialog
    // has closed.
    QTest::keyClick(v, Qt::Key_Return);
}

// In the item dialogs below, Button2 acts as Aceptar and Button3 as Cancelar; pickers use
// ButtonAceptar instead.
void press(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

// A click on the dialog's label `name`, where the editor takes `typed`.
void writeEquation(QDialog* dialog, const char* label, const QString& typed) {
    // The text is queued before the click because the click opens the editor modally, and the
    // editor has to find its input waiting.
    typeInEditor(typed);
    QTest::mouseClick(dialog->findChild<ClickLabel*>(label), Qt::LeftButton);
}

// Replaces the field's text key by key; letters beyond ASCII arrive as the text of a key the
// keyboard has no code for.
void typeInto(QDialog* dialog, const char* field, const QString& text) {
    // The `test::` qualification picks the shared helper that takes a QLineEdit, not this overload
    // taking a dialog and a field name.
    test::typeInto(dialog->findChild<QLineEdit*>(field), text);
}

// Each test starts from a new document with a single Knt21 board fitted at position 0; the variant
// defaults to the second program.
struct Program : ProgramFixture {
    explicit Program(const Variant& v = Variant::dorva2()) : ProgramFixture(v) {
        FittedBoards boards;
        boards.set(BoardKind::Knt21, 0, true);
        newDocument(boards);
    }
};

// The parameter is a pointer so that tests can tell the programs apart by address, comparing
// against &Variant::dorva1().
class EditingThroughTheWindows : public ::testing::TestWithParam<const Variant*> {};

TEST_P(EditingThroughTheWindows, SavedFileHoldsWhatTheDialogsAccepted) {
    Program program(*GetParam());
    // The equation is typed with doubled spaces; the saved text checked further down is "IdA01 &
    // IdA02 ", with single spaces and one trailing space.
    editRow(program, "ListViewEcuLeds", 0, [](QDialog* d) {
        writeEquation(d, "StaticText1", "IdA01  &  IdA02");
        auto* mode = d->findChild<QComboBox*>("ComboBoxModo");
        // findText gives -1 for an entry that is not in the list, which would empty the combo, so
        // the saved mode check also proves "Anunciador" is offered.
        mode->setCurrentIndex(mode->findText("Anunciador"));
        press(d, "Button2");
    });
    // Row 2 counts from zero, so it is the warning ADV03 checked after saving.
    editRow(program, "ListViewAdvertencias", 2, [](QDialog* d) {
        typeInto(d, "EditTexto", "ABC");
        press(d, "Button2");
    });
    // Row 4 is record R05; edge index 2 is later stored as the text "2".
    editRow(program, "ListViewRegistros", 4, [](QDialog* d) {
        writeEquation(d, "StaticTextEcuacion", "! IdA03");
        typeInto(d, "EditTexto", "Disparo");
        auto* edge = d->findChild<QComboBox*>("ComboBoxFlanco");
        edge->setCurrentIndex(2);
        press(d, "Button2");
    });
    // A reference, so the checks below see the document as undo and redo change it.
    const ConfigDocument& doc = program.doc();
    EXPECT_EQ(doc.leds.at("L01").icon, kStateCorrect);
    // One history step per accepted dialog gives 3; Cancelar would add none.
    EXPECT_EQ(program.main().session().history().count(), 3);
    // Undone and redone, each change comes back as the dialog accepted it.
    const ConfigDocument edited = doc;
    MainActions& a = program.main().actions();
    for (int i = 0; i < 3; ++i)
        a.deshacer->trigger();
    // After three undos the LED text is back to empty and the record's icon to the empty state.
    EXPECT_EQ(doc.leds.at("L01").field(col::led::text), "");
    EXPECT_EQ(doc.records.at("R05").icon, kStateEmpty);
    for (int i = 0; i < 3; ++i)
        a.rehacer->trigger();
    // Whole tables are compared, so any field the redo failed to bring back shows here.
    EXPECT_EQ(doc.leds, edited.leds);
    EXPECT_EQ(doc.warnings, edited.warnings);
    EXPECT_EQ(doc.records, edited.records);

    const QString file = program.path("editado.qx2");
    // The file answer and the save options are queued before guardar fires, because saving asks
    // for both while the action runs.
    program.files.answers.push_back(FileChoice{file, 1});
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardar->trigger();

    // A fresh document of the same variant, so nothing from the edited session leaks into what is
    // read.
    ConfigDocument read(*GetParam());
    ASSERT_EQ(openConfiguration(read, toStd(file), ReadFeedback{}).result, OpenResult::Opened);
    EXPECT_EQ(read.leds.at("L01").field(col::led::text), "IdA01 & IdA02 ");
    // The code is compared with the program's own value rather than a literal, so the check does
    // not depend on how the equation is coded.
    EXPECT_EQ(read.leds.at("L01").field(col::led::code), doc.leds.at("L01").field(col::led::code));
    EXPECT_EQ(read.leds.at("L01").field(col::led::mode), "Anunciador");
    // The warning text is padded to 19 characters: "ABC" plus 16 spaces.
    EXPECT_EQ(read.warnings.at("ADV03").field(col::warning::display), "ABC" + std::string(16, ' '));
    const Row& record = read.records.at("R05");
    EXPECT_EQ(record.field(col::record::text), "! IdA03 ");
    // The record text is padded to 20 characters: "Disparo" has 7, plus 13 spaces.
    EXPECT_EQ(record.field(col::record::display), "Disparo" + std::string(13, ' '));
    EXPECT_EQ(record.field(col::record::edgeIndex), "2");
    // A record with an equation keeps the variant's empty command code; equation and command
    // exclude each other, as RecordDialog checks.
    EXPECT_EQ(record.field(col::record::commandCode), GetParam()->emptyCommandCode());

    // What the dialogs accepted is already in the form the command line writes.
    const QString normalized = program.path("normalizado.qx2");
    // The command line takes the generation as "1" or "2", chosen by the address of the parameter.
    const QString generation = GetParam() == &Variant::dorva1() ? "1" : "2";
    // QProcess::execute returns the exit code, or a negative value when the process crashes or
    // cannot start; only 0 passes.
    ASSERT_EQ(QProcess::execute(DORVA_CLI, {"normalize", "--variant", generation, file, "-o", normalized}), 0);
    QFile saved(file), again(normalized);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly));
    // A byte-for-byte comparison, so even padding or separator differences between the GUI save
    // and the command line fail.
    EXPECT_EQ(saved.readAll(), again.readAll());
}

TEST_P(EditingThroughTheWindows, LedModesComeFromTheProgramAndCancelLeavesTheRow) {
    Program program(*GetParam());
    // A copy taken before the dialog opens, for comparison after Cancelar.
    const Row before = program.doc().leds.at("L02");
    QStringList modes;
    editRow(program, "ListViewEcuLeds", 1, [&modes](QDialog* d) {
        auto* mode = d->findChild<QComboBox*>("ComboBoxModo");
        for (int i = 0; i < mode->count(); ++i)
            modes << mode->itemText(i);
        // The editor accepted inside the dialog, then the dialog cancelled.
        writeEquation(d, "StaticText1", "IdA05");
        // The label already shows the accepted equation, with its trailing space, before Cancelar
        // throws it away.
        EXPECT_EQ(d->findChild<ClickLabel*>("StaticText1")->text(), "IdA05 ");
        press(d, "Button3");
    });
    // The first program offers no "Oscilador" mode.
    const QStringList expected = GetParam() == &Variant::dorva1() ? QStringList{"Logico", "Anunciador"}
                                                                  : QStringList{"Logico", "Oscilador", "Anunciador"};
    EXPECT_EQ(modes, expected);
    EXPECT_EQ(program.doc().leds.at("L02"), before);
    // Cancelar adds no history step even though the editor was accepted inside the dialog.
    EXPECT_EQ(program.main().session().history().count(), 0);
}

// Test names come from programName, so each name has to be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(BothPrograms, EditingThroughTheWindows,
                         ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

TEST(LedDialog, TitleDoubleClickToggleAndRefusedMode) {
    Program program;
    // The mode is set directly on the document, with no history step, before the dialog reads the
    // row.
    program.doc().leds.at("L04").field(col::led::mode) = "Anunciador";
    QStringList seen;
    // Row 3 is the fourth LED, hence the title "Configuración del Led 4".
    editRow(program, "ListViewEcuLeds", 3, [&](QDialog* d) {
        seen << d->findChild<QLabel*>("PanelTituloDialogoLeds")->text();
        auto* mode = d->findChild<QComboBox*>("ComboBoxModo");
        seen << mode->currentText();
        // lineEdit() is non-null only for an editable combo. From "Anunciador" the first
        // double-click gives "Oscilador" and the second "Logico".
        QTest::mouseDClick(mode->lineEdit(), Qt::LeftButton);
        seen << mode->currentText();
        QTest::mouseDClick(mode->lineEdit(), Qt::LeftButton);
        seen << mode->currentText();
        // "Parpadeo" is not among the modes, so Aceptar refuses it with one warning and the dialog
        // stays open.
        mode->setEditText("Parpadeo");
        press(d, "Button2");
        seen << (d->isVisible() ? "abierto" : "cerrado");
        // The second Aceptar closes the dialog, and the row keeps "Oscilador".
        mode->setEditText("Oscilador");
        press(d, "Button2");
    });
    EXPECT_EQ(seen, (QStringList{"Configuración del Led 4", "Anunciador", "Oscilador", "Logico", "abierto"}));
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0],
              (Message{"Valor no permitido", kTitleWarning, MessageIcon::Warning, MessageButtons::Ok}));
    EXPECT_EQ(program.doc().leds.at("L04").field(col::led::mode), "Oscilador");
}

// `selectedFrom` is the index of the first refused character, expected to be selected after
// Aceptar; -1 when the text is accepted.
struct TextCase {
    const char* name;
    QString typed;
    std::string stored; // empty: refused
    int selectedFrom;
};

class DisplayTextRule : public ::testing::TestWithParam<TextCase> {};

TEST_P(DisplayTextRule, PadsPrintableTextsAndRefusesAtTheFirstOtherCharacter) {
    const TextCase& c = GetParam();
    Program program;
    const std::string before = program.doc().messages.at("MSJ01").field(col::message::display);
    QString shown;
    // Stays -1 when the dialog closed on Aceptar or nothing was selected.
    int selectionStart = -1;
    editRow(program, "ListViewMensajes", 0, [&](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>("EditTexto");
        typeInto(d, "EditTexto", c.typed);
        // Leaving the field runs the rule once; on a refused text this shows the first of the two
        // messages.
        QTest::keyClick(edit, Qt::Key_Return); // Enter leaves the field
        shown = edit->text();
        // Aceptar runs the rule again on a refused text, and stays.
        press(d, "Button2");
        // An accepted text closes the dialog, and there is nothing left to cancel.
        if (!d->isVisible()) return;
        selectionStart = edit->hasSelectedText() ? edit->selectionStart() : -1;
        press(d, "Button3");
    });
    if (c.stored.empty()) {
        EXPECT_EQ(shown, c.typed);
        EXPECT_EQ(selectionStart, c.selectedFrom);
        // One message from leaving the field and an identical one from Aceptar.
        ASSERT_EQ(program.messages.shown.size(), 2u);
        EXPECT_EQ(program.messages.shown[1], program.messages.shown[0]);
        EXPECT_EQ(program.messages.shown[0].text,
                  "'" + toStd(c.typed.mid(c.selectedFrom, 1)) + "' : No es un caracter válido");
        EXPECT_EQ(program.doc().messages.at("MSJ01").field(col::message::display), before);
    } else {
        EXPECT_EQ(toStd(shown), c.stored);
        EXPECT_TRUE(program.messages.shown.empty());
        EXPECT_EQ(program.doc().messages.at("MSJ01").field(col::message::display), c.stored);
    }
}

// "ABC" is padded with 11 spaces to 14 characters; a 14-character text is stored unchanged;
// "Cañón" is refused at index 2.
INSTANTIATE_TEST_SUITE_P(Texts, DisplayTextRule,
                         ::testing::Values(TextCase{"Padded", "ABC", "ABC" + std::string(11, ' '), -1},
                                           TextCase{"FullWidth", "12345678901234", "12345678901234", -1},
                                           TextCase{"Accented", QStringLiteral("Cañón"), "", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListViews, ClickEditsTheHoveredRowAndPointerComesBack) {
    Program program;
    PageTableListView* v = view(program, "ListViewAdvertencias");
    // The window is made large enough that row 3 and empty space below the last row are both on
    // screen.
    program.main().resize(900, 900);
    program.main().show();
    reveal(v);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.main()));
    const QPoint row3 = v->visualRect(v->model()->index(3, 1)).center();
    // Hovering alone makes row 3 current and shows the pointing hand.
    QTest::mouseMove(v->viewport(), row3);
    EXPECT_EQ(v->currentIndex().row(), 3);
    EXPECT_EQ(v->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // The pointer is placed before the click; the dialog moves it to (300, 300), and closing has
    // to bring it back to this point.
    const QPoint pointer(50, 60);
    QCursor::setPos(pointer);
    QString title;
    ProgramFixture::whenModal([&title](QDialog* d) {
        title = d->findChild<QLabel*>("PanelTituloDialogo")->text();
        QCursor::setPos(300, 300);
        press(d, "Button3");
    });
    // The click opens the hovered row, so the dialog title is ADV04.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, row3);
    EXPECT_EQ(title, "ADV04");
    EXPECT_EQ(QCursor::pos(), pointer);

    // Below the last row the default cursor shows.
    const QRect last = v->visualRect(v->model()->index(v->model()->rowCount() - 1, 0));
    // Without room below the last row, the move would land on a row and show the hand cursor.
    ASSERT_LT(last.bottom() + 10, v->viewport()->height());
    QTest::mouseMove(v->viewport(), QPoint(10, last.bottom() + 10));
    EXPECT_EQ(v->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST(MimicOptions, QuestionAnsweredYesEmptiesRowsAsOneStepAndNoRestores) {
    Program program;
    ConfigDocument& doc = program.doc();
    DocumentSession& session = program.main().session();
    // The Cad row gets a text through the session, so there is something for the question to
    // empty.
    session.apply(rowEdit(doc.variant(), TableId::Mimic, "Cad", {{col::mimic::text, "V "}}));
    auto* diagram = program.main().findChild<QListWidget*>("CheckListBoxTirel");

    // The No answer is queued before the check box changes, because the change asks at once;
    // declining keeps diagram 1 checked and the row's text.
    program.messages.answers.push_back(MessageAnswer::No);
    diagram->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(doc.mimicOptions.diagram1);
    EXPECT_EQ(diagram->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(diagram->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(doc.mimic.at("Cad").field(col::mimic::text), "V ");

    // Yes switches to diagram 2 and empties the carriage row.
    program.messages.answers.push_back(MessageAnswer::Yes);
    diagram->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(doc.mimicOptions.diagram2);
    EXPECT_EQ(doc.mimic.at("Cad").field(col::mimic::text), "");
    EXPECT_EQ(program.messages.shown.back().text, "¿Se borrarán las ecuaciones del carro,\ndesea continuar?");

    // With "Mimico 2" the carriage rows are refused before anything opens.
    PageTableListView* mimic = view(program, "ListViewEcuacionesMimico");
    mimic->setCurrentIndex(mimic->model()->index(2, 0));
    // No dialog opens, so no modal handler is queued; only the message is shown.
    QTest::keyClick(mimic, Qt::Key_Return);
    EXPECT_EQ(program.messages.shown.back().text, "Carro no habilitado");

    // A single undo restores both the diagram choice and the emptied row, so the two were one
    // step.
    program.main().actions().deshacer->trigger();
    EXPECT_TRUE(doc.mimicOptions.diagram1);
    EXPECT_EQ(diagram->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(doc.mimic.at("Cad").field(col::mimic::text), "V ");
}

TEST(RecordDialog, EquationAndCommandExcludeEachOther) {
    Program program;
    std::vector<bool> commandEnabled;
    editRow(program, "ListViewRegistros", 0, [&](QDialog* d) {
        auto* command = d->findChild<ClickLabel*>("StaticTextMando");
        // The command label is read three times: before any equation, with one, and after it is
        // cleared.
        commandEnabled.push_back(command->isEnabled());
        writeEquation(d, "StaticTextEcuacion", "IdA01");
        commandEnabled.push_back(command->isEnabled());
        writeEquation(d, "StaticTextEcuacion", "");
        commandEnabled.push_back(command->isEnabled());
        auto* edge = d->findChild<QComboBox*>("ComboBoxFlanco");
        // Only the edit text is set, so no list entry is chosen and the row stores "-1" as the
        // edge index beside the text.
        edge->setEditText("Subida");
        press(d, "Button2");
    });
    EXPECT_EQ(commandEnabled, (std::vector<bool>{true, false, true}));
    const Row& row = program.doc().records.at("R01");
    EXPECT_EQ(row.field(col::record::edgeText), "Subida");
    EXPECT_EQ(row.field(col::record::edgeIndex), "-1");
}

} // namespace
} // namespace dorva::ui::test

namespace dorva::ui::test {
namespace {

// The next picker takes `entry` from its list `list` and is accepted.
void pickNext(const char* list, const QString& entry) {
    // Queued before the click that opens the picker, which runs modally inside that click.
    ProgramFixture::whenModal([list, entry](QDialog* picker) {
        choose(picker->findChild<TMyComboBox*>(list), entry);
        press(picker, "ButtonAceptar");
    });
}

TEST(MeasurementDialog, MaximumFollowsTheInputKind) {
    Program program;
    FittedBoards boards = program.doc().boards;
    boards.set(BoardKind::Knc25, 6, true);
    program.main().session().apply(boardsEdit(boards));
    program.doc().analogOptions.nominalCurrent = "100";
    // Starting at true makes the EXPECT_FALSE checks fail if the dialog never ran.
    bool typedBefore = true, typedAfter = true;
    editRow(program, "ListViewMedicion", 0, [&](QDialog* d) {
        auto* maximum = d->findChild<QLineEdit*>("EditValorMax");
        typedBefore = maximum->isEnabled();
        // The picker opens from the StaticTextEntrada click on the next line, so its answer is
        // queued first.
        pickNext("ComboBoxEntradasKNCI", "IaI1");
        QTest::mouseClick(d->findChild<ClickLabel*>("StaticTextEntrada"), Qt::LeftButton);
        typedAfter = maximum->isEnabled();
        press(d, "ButtonAceptar");
    });
    EXPECT_FALSE(typedBefore);
    EXPECT_FALSE(typedAfter);
    const Row& row = program.doc().measurement.at("IR");
    EXPECT_EQ(row.field(col::measurement::text), "IaI1");
    // The field stayed disabled throughout, so the stored maximum of 120 comes from the dialog,
    // not from typing.
    EXPECT_EQ(row.field(col::measurement::maximum), "120");
    EXPECT_EQ(row.field(col::measurement::code), "0,0;2,0;");
    EXPECT_EQ(row.icon, kStateCorrect);
}

TEST(MeasurementDialog, TypedMaximumOfARemoteInputMustBeAWholeNumberUpTo9999) {
    Program program;
    // Set directly on the document before the dialog reads the row, so the row starts with this
    // input.
    program.doc().measurement.at("IS").field(col::measurement::text) = "InA01";
    std::vector<bool> open;
    editRow(program, "ListViewMedicion", 1, [&](QDialog* d) {
        // "12x" is not a whole number, so Aceptar shows the message and the dialog stays open.
        typeInto(d, "EditValorMax", "12x");
        press(d, "ButtonAceptar");
        open.push_back(d->isVisible());
        // typeInto replaces the refused text key by key before the second Aceptar.
        typeInto(d, "EditValorMax", "950");
        press(d, "ButtonAceptar");
        open.push_back(d->isVisible());
    });
    EXPECT_EQ(open, (std::vector<bool>{true, false}));
    ASSERT_FALSE(program.messages.shown.empty());
    EXPECT_EQ(program.messages.shown[0].text, "Ingresar un valor entero entre 0 y 9999");
    EXPECT_EQ(program.doc().measurement.at("IS").field(col::measurement::maximum), "950");
}

struct PickCase {
    const char* name;
    const char* list; // list view whose row opens the picker, or nullptr for the contact label
    int row;
    const char* pickList;
    TableId table;
    // Columns are ints and are cast to size_t when the row is read.
    int textColumn, codeColumn;
};

class InputsPickedFromTheTables : public ::testing::TestWithParam<PickCase> {};

TEST_P(InputsPickedFromTheTables, StoreTheInputAndItsCode) {
    const PickCase& c = GetParam();
    Program program;
    // Queued first because the picker opens straight from Enter or the label click, with no item
    // dialog in between.
    pickNext(c.pickList, "IdA07");
    if (c.list) {
        PageTableListView* v = view(program, c.list);
        v->setCurrentIndex(v->model()->index(c.row, 0));
        QTest::keyClick(v, Qt::Key_Return);
        // The list row index is the table row index.
        const Row& row = tableOf(program.doc(), c.table).rows.at(static_cast<std::size_t>(c.row));
        EXPECT_EQ(row.field(static_cast<std::size_t>(c.textColumn)), "IdA07 ");
        EXPECT_EQ(row.field(static_cast<std::size_t>(c.codeColumn)), "0,0,6;7,0,0;");
        EXPECT_EQ(row.icon, kStateCorrect);
    } else {
        QTest::mouseClick(program.main().findChild<ClickLabel*>("StaticTextContactoCierre"), Qt::LeftButton);
        EXPECT_EQ(program.doc().closing.contactText, "IdA07 ");
        EXPECT_EQ(program.doc().closing.contactCode, "0,0,6;7,0,0;");
        // Picking the contact also sets its state to "0".
        EXPECT_EQ(program.doc().closing.contactState, "0");
        EXPECT_EQ(program.main().findChild<ClickLabel*>("StaticTextContactoCierre")->text(), "IdA07 ");
    }
    // Each pick is a single history step.
    EXPECT_EQ(program.main().session().history().count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, InputsPickedFromTheTables,
    ::testing::Values(PickCase{"Annunciator", "ListViewAnunciador", 1, "ComboBoxEntradasKNT", TableId::Annunciator,
                               col::annunciator::text, col::annunciator::code},
                      PickCase{"CoilInput", "ListViewEntBobina", 0, "ComboBoxEntradasKNT", TableId::CoilInputs,
                               col::coil::text, col::coil::code},
                      PickCase{"ClosingContact", nullptr, 0, "ComboBoxEntradasKNT", TableId::CoilInputs, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManoeuvreLists, EquationOfTheClosingInterlockIsEditedAndChecked) {
    Program program;
    // Queued before Enter because this list opens the equation editor directly, with no item
    // dialog.
    typeInEditor("IdA02");
    PageTableListView* v = view(program, "ListViewEcuManCierre");
    v->setCurrentIndex(v->model()->index(1, 0));
    QTest::keyClick(v, Qt::Key_Return);
    const Row& row = program.doc().closing.equations.rows[1];
    EXPECT_EQ(row.field(col::manoeuvre::text), "IdA02 ");
    EXPECT_EQ(row.icon, kStateCorrect);
    // Only the closing list was edited; row 1 of the opening list keeps its empty text.
    EXPECT_EQ(program.doc().opening.equations.rows[1].field(col::manoeuvre::text), "");
}

} // namespace
} // namespace dorva::ui::test
