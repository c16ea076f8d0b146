// "Archivo" beyond the document commands: comparing the document with a file, the recent files,
// and the copies a save keeps.

#include "ProgramFixture.h"

#include "core/document/KeyScrambling.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"
#include "ui/app/FileMenuExtras.h"
#include "ui/document/ComparisonWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Builds a document of `variant` with ',' as its second argument and lets `edit` change it. It
// then writes the document under the fixture's folder; a failed save fails the test, but the path
// is still returned.
QString writeFile(const ProgramFixture& program, const QString& name, const Variant& variant,
                  const std::function<void(ConfigDocument&)>& edit = {}) {
    ConfigDocument doc(variant, ',');
    if (edit) edit(doc);
    const QString file = program.path(name);
    EXPECT_TRUE(saveTextLines(file.toStdString(), writeConfiguration(doc, false)));
    return file;
}

void openFile(ProgramFixture& program, const QString& file) {
    // The choice is queued before the trigger so the open command's file request gets `file` as
    // its answer.
    program.files.answers.push_back(FileChoice{file, 1});
    program.main().actions().abrir->trigger();
    // Asserting the session name stops the test here if the open did not take place.
    ASSERT_EQ(program.main().session().name(), file.toStdString());
}

struct Shown {
    bool opened = false;
    QStringList rows; // the cells of each row, joined with " | "
    bool noneShown = false;
};

// Compares the open document with `file` and reads the window before closing it.
Shown compareWith(ProgramFixture& program, const QString& file, bool allGroups = false) {
    Shown shown;
    program.files.answers.push_back(FileChoice{file, 1});
    // The handler is set before the trigger because the comparison window is modal; it reads the
    // window and clicks Cerrar from inside, which lets the trigger return.
    ProgramFixture::whenModal([&shown, allGroups](QDialog* window) {
        shown.opened = window->objectName() == "ComparisonWindow";
        // The box is checked before the table is read, so the rows read are the ones shown once
        // every group is compared.
        if (allGroups) window->findChild<QCheckBox*>("CheckBoxTodosLosGrupos")->setChecked(true);
        auto* table = window->findChild<QTableWidget*>("TableDiferencias");
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            shown.rows << cells.join(" | ");
        }
        // isVisibleTo asks about the label's own state within the window, independent of whether
        // the window itself is on screen.
        shown.noneShown = window->findChild<QLabel*>("LabelSinDiferencias")->isVisibleTo(window);
        window->findChild<QPushButton*>("ButtonCerrar")->click();
    });
    program.main().fileMenuExtras().comparar()->trigger();
    return shown;
}

TEST(CompareWithFile, ShowsTheDifferencesWithTheOpenDocument) {
    ProgramFixture program;
    openFile(program, writeFile(program, "abierto.qx2", Variant::dorva2()));
    const QString same = writeFile(program, "igual.qx2", Variant::dorva2());
    // Three changes: two in groups compared by default, and one alias, which only the all-groups
    // comparison covers.
    const QString other = writeFile(program, "otro.qx2", Variant::dorva2(), [](ConfigDocument& d) {
        d.display.light = "75";
        d.leds.rows[1].field(col::led::code) = "0,0,1;7,0,0;";
        d.stores.analogInputAliases[0] = "Fase R";
    });

    const Shown equal = compareWith(program, same);
    EXPECT_TRUE(equal.opened);
    EXPECT_TRUE(equal.rows.isEmpty());
    EXPECT_TRUE(equal.noneShown);

    const Shown different = compareWith(program, other);
    // Each row reads group | key | open document's value | file's value; "[Opciones] | Luz | 60 |
    // 75" shows the open 60 against the file's 75.
    EXPECT_EQ(different.rows,
              (QStringList{"[Ecuaciones Leds] | L02 | 7,0,0; | 0,0,1;7,0,0; (IdA02)", "[Opciones] | Luz | 60 | 75"}));
    EXPECT_FALSE(different.noneShown);
    // The aliases are the file's alone: compared only when every group is asked for.
    const Shown every = compareWith(program, other, true);
    // The two default rows plus the alias row, which comes last.
    EXPECT_EQ(every.rows.size(), 3);
    EXPECT_TRUE(every.rows.last().startsWith("[Alias Entradas KNCI] | IaI1 | "));
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_EQ(program.main().session().name(), program.path("abierto.qx2").toStdString());
}

TEST(CompareWithFile, RefusesTheOtherProgramsFileAsOpenDoes) {
    ProgramFixture program;
    openFile(program, writeFile(program, "abierto.qx2", Variant::dorva2()));
    // A file of the dorva1 variant is offered for comparison with the open dorva2 document.
    program.files.answers.push_back(FileChoice{writeFile(program, "dorva1.qx2", Variant::dorva1()), 1});
    program.main().fileMenuExtras().comparar()->trigger();
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0], unknownFormatMessage());
    // Without a document the command does nothing, and the menu shows it disabled.
    program.main().actions().cerrar->trigger();
    ASSERT_FALSE(program.main().session().isOpen());
    // aboutToShow is emitted by hand so the menu updates its items' enabled state without being
    // shown on screen.
    emit program.main().actions().archivo->aboutToShow();
    EXPECT_FALSE(program.main().fileMenuExtras().comparar()->isEnabled());
}

// What a verified transmission found: differences handed over, no choice of groups offered.
TEST(CompareWithFile, WindowShowsDifferencesFoundElsewhere) {
    ComparisonWindow window(Variant::dorva2());
    // secret = true makes the window hide both values behind "clave distinta", as checked below.
    const ValueDifference value{.group = "[Opciones]", .key = "Luz", .first = "60", .second = "61"};
    const ValueDifference key{
        .group = "[Claves Usuarios]", .key = "Usuario1", .first = "k", .second = "m", .secret = true};
    // The first text becomes the header of column 2, the column of each difference's first value.
    window.showDifferences(Comparison{{value, key}}, "Enviado", "En la unidad", "Verificación");
    auto* table = window.findChild<QTableWidget*>("TableDiferencias");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Enviado");
    EXPECT_EQ(table->item(0, 3)->text(), "61");
    EXPECT_EQ(table->item(1, 2)->text(), "clave distinta");
    EXPECT_EQ(table->item(1, 3)->text(), "clave distinta");
    EXPECT_FALSE(window.findChild<QCheckBox*>("CheckBoxTodosLosGrupos")->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QLabel*>("LabelSinDiferencias")->isVisibleTo(&window));
    auto* more = window.findChild<QLabel*>("LabelMasDiferencias");
    EXPECT_FALSE(more->isVisibleTo(&window));
    // A comparison that kept only some differences says how many more there are.
    window.showDifferences(Comparison{{value}, 4}, "Enviado", "En la unidad", "Verificación");
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_TRUE(more->isVisibleTo(&window));
    EXPECT_EQ(more->text(), "... y 4 diferencias más");
    // An empty comparison clears the rows, shows the no-differences label and hides the count
    // label again.
    window.showDifferences({}, "Enviado", "En la unidad", "Verificación");
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(window.findChild<QLabel*>("LabelSinDiferencias")->isVisibleTo(&window));
    EXPECT_FALSE(more->isVisibleTo(&window));
}

// Hidden items are skipped, so the captions are only the entries in use, in menu order.
QStringList recentCaptions(ProgramFixture& program) {
    QStringList captions;
    for (QAction* item : program.main().fileMenuExtras().recentItems())
        if (item->isVisible()) captions << item->text();
    return captions;
}

TEST(RecentFiles, ListsOpenedAndSavedFilesAndForgetsMissingOnes) {
    ProgramFixture program;
    const QString a = writeFile(program, "a.qx2", Variant::dorva2());
    const QString b = writeFile(program, "b.qx2", Variant::dorva2());
    EXPECT_TRUE(recentCaptions(program).isEmpty());
    openFile(program, a);
    openFile(program, b);
    // Saved under a new name, the new file heads the list.
    const QString c = program.path("c&d.qx2");
    ProgramFixture::acceptSaveOptions();
    program.files.answers.push_back(FileChoice{c, 1});
    program.main().actions().guardarComo->trigger();
    ASSERT_EQ(program.main().session().name(), c.toStdString());
    EXPECT_EQ(recentCaptions(program),
              (QStringList{"&1 " + QDir::toNativeSeparators(program.path("c&&d.qx2")),
                           "&2 " + QDir::toNativeSeparators(b), "&3 " + QDir::toNativeSeparators(a)}));
    // The settings keep the plain paths, newest first, with no shortcut prefix or doubled '&'.
    EXPECT_EQ(QSettings(kSettingsOrganisation, kSettingsApplication).value(kRecentFilesKey).toStringList(),
              (QStringList{c, b, a}));

    // An item opens its file, closing the document first.
    program.main().fileMenuExtras().recentItems()[2]->trigger();
    EXPECT_EQ(program.main().session().name(), a.toStdString());
    EXPECT_TRUE(program.messages.shown.empty());

    ASSERT_TRUE(QFile::remove(b));
    program.main().fileMenuExtras().recentItems()[2]->trigger(); // b, now third
    // A missing file gives one warning that names it, drops it from the list and leaves the open
    // document as it was.
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].title, "Advertencia");
    EXPECT_NE(program.messages.shown[0].text.find("b.qx2"), std::string::npos);
    EXPECT_EQ(recentCaptions(program).size(), 2);
    EXPECT_EQ(program.main().session().name(), a.toStdString());

    // A program started later finds the list in the settings.
    ProgramFixture later;
    // Pointing the user-scope native settings at the first fixture's folder lets the new windows
    // read the list saved there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, program.dir.path());
    later.windows = std::make_unique<ProgramWindows>(Variant::dorva2(), later.services);
    EXPECT_EQ(recentCaptions(later).size(), 2);
}

TEST(RecentFiles, ADamagedListInTheSettingsShowsEachFileOnce) {
    ProgramFixture program;
    const QString a = program.path("a.qx2");
    const QString b = program.path("b.qx2");
    // The stored list has an empty entry and repeats of a and b; the menu drops the empty entry
    // and keeps each path once, at its first place.
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kRecentFilesKey, QStringList{a, "", b, a, b});
    program.windows = std::make_unique<ProgramWindows>(Variant::dorva2(), program.services);
    EXPECT_EQ(recentCaptions(program),
              (QStringList{"&1 " + QDir::toNativeSeparators(a), "&2 " + QDir::toNativeSeparators(b)}));
}

QStringList copiesBeside(const QString& file) {
    // Lists only the files in the Copias folder beside `file`; a missing folder gives an empty
    // list.
    return QDir(QFileInfo(file).dir().filePath("Copias")).entryList(QDir::Files);
}

TEST(Backups, SaveKeepsThePreviousContentUnlessTurnedOff) {
    ProgramFixture program;
    const QString file = writeFile(program, "equipo.qx2", Variant::dorva2());
    const auto before = loadTextLines(file.toStdString());
    openFile(program, file);
    program.doc().display.light = "80";
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardar->trigger();
    const QStringList copies = copiesBeside(file);
    ASSERT_EQ(copies.size(), 1);
    // The copy's name is the base name, a group of eight digits, a group of six digits and the
    // original suffix.
    EXPECT_TRUE(QRegularExpression("^equipo-\\d{8}-\\d{6}\\.qx2$").match(copies[0]).hasMatch())
        << copies[0].toStdString();
    // The copy holds the file's lines from before the save, not the new value.
    EXPECT_EQ(loadTextLines(program.path("Copias/" + copies[0]).toStdString()), before);
    EXPECT_TRUE(program.messages.shown.empty());

    // A count of 0 in the settings turns the copies off: the second save adds none but still
    // writes the new value.
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kBackupCountKey, 0);
    program.doc().display.light = "90";
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardar->trigger();
    EXPECT_EQ(copiesBeside(file).size(), 1);
    EXPECT_EQ(valueOfKey(*loadTextLines(file.toStdString()), "Luz"), "90");
}

TEST(Backups, ACopyThatCannotBeWrittenIsReportedAndTheSaveGoesOn) {
    ProgramFixture program;
    const QString file = writeFile(program, "equipo.qx2", Variant::dorva2());
    // A plain file named Copias stands where the folder would go, so the copy cannot be written
    // there.
    QFile blocker(program.path("Copias"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    openFile(program, file);
    program.doc().display.light = "80";
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardar->trigger();
    ASSERT_EQ(program.messages.shown.size(), 1u);
    // rfind(..., 0) == 0 checks that the message starts with this text; the next line shows the
    // save itself still went through.
    EXPECT_EQ(program.messages.shown[0].text.rfind("No se pudo guardar la copia de seguridad", 0), 0u);
    EXPECT_EQ(valueOfKey(*loadTextLines(file.toStdString()), "Luz"), "80");
}

} // namespace
} // namespace dorva::ui::test
