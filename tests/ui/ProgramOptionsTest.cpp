// The program options: the working folder shown, changed and stored; a folder that is gone gives
// way to the current one; the location typed for a new configuration.

#include "ProgramFixture.h"

#include "ui/document/TFormPropiedades.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// `exists`: whether the starting folder is on disk; `button`: the object name clicked in the
// options dialog; `stored`: whether that choice is expected to keep the shown folder.
struct FolderCase {
    bool exists;
    const char* button;
    bool stored;
};

class ProgramOptions : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramOptions, ShowsAndStoresTheWorkingFolder) {
    const FolderCase& c = GetParam();
    ProgramFixture program;
    QTemporaryDir folder;
    // The missing case names a path in the fixture's folder that is never created.
    const QString start = c.exists ? QDir::toNativeSeparators(folder.path()) : program.path("ya-no-existe");
    program.main().commands().setWorkingFolder(start);
    // A missing folder is expected to be shown as the current directory, in native separators.
    const QString shownExpected = c.exists ? start : QDir::toNativeSeparators(QDir::currentPath());
    QString shown;
    // Armed before "opciones" is triggered, since the options dialog is modal and blocks the
    // trigger.
    ProgramFixture::whenModal([&shown, &c](QDialog* options) {
        shown = options->findChild<QLabel*>("StaticTextCarpeta")->text();
        options->findChild<QPushButton*>(c.button)->click();
    });
    program.main().actions().opciones->trigger();
    EXPECT_EQ(shown, shownExpected);
    // After Cerrar the folder stays as it was set, even a missing one.
    const QString now = c.stored ? shownExpected : start;
    EXPECT_EQ(program.main().commands().workingFolder(), now);
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    // After Cerrar the settings are expected to hold the current directory, not `start`.
    EXPECT_EQ(settings.value(kWorkingFolderKey).toString(), c.stored ? shownExpected : QDir::currentPath());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramOptions,
                         ::testing::Values(FolderCase{true, "ButtonAceptar", true},
                                           FolderCase{false, "ButtonAceptar", true},
                                           FolderCase{true, "ButtonCerrar", false}),
                         [](const auto& info) {
                             // The first six characters of the button name are dropped:
                             // "ButtonAceptar" becomes "Aceptar", giving "ExistingFolderAceptar".
                             return std::string(info.param.exists ? "Existing" : "Missing") + "Folder" +
                                    std::string(info.param.button).substr(6);
                         });

TEST(NewDocument, LocationAsTypedAndKeptForTheNextNew) {
    ProgramFixture program;
    auto newWithLocation = [&program](const QString& typed, QString* before) {
        ProgramFixture::whenModal([typed, before](QDialog* location) {
            auto* edit = location->findChild<QLineEdit*>("EditLocationString");
            if (before) *before = edit->text();
            edit->setText(typed);
            // The resources watch is armed before Aceptar is clicked, because that click opens the
            // resources dialog; rejecting it leaves no boards.
            ProgramFixture::whenModal([](QDialog* resources) { resources->reject(); });
            location->findChild<QPushButton*>("ButtonAceptar")->click();
        });
        program.main().actions().nuevo->trigger();
    };
    newWithLocation("BAY1", nullptr);
    EXPECT_EQ(program.doc().location, "BAY1");
    // The second New asks whether to save the first document; No is queued for it.
    program.messages.answers.push_back(MessageAnswer::No);
    QString before;
    newWithLocation("BAY2", &before);
    EXPECT_EQ(before, "BAY1");
    EXPECT_EQ(program.doc().location, "BAY2");
    EXPECT_EQ(program.doc().boards, FittedBoards{});
}

TEST(FileProperties, ShowTheSystemInformation) {
    ProgramFixture program;
    SystemInformation info{"/x/leida.qxc", "01/02/2026", "10:20", "1234567", "BAY01", "3.2", "05/05/2025"};
    auto* dialog = program.main().findChild<TFormPropiedades*>();
    // Called directly on the dialog found under the main window; it is never shown.
    dialog->setInformation(info);
    EXPECT_EQ(dialog->findChild<QLabel*>("LabelArchivo")->text(),
              "Nombre : /x/leida.qxc\nFecha : 01/02/2026\nHora : 10:20");
    EXPECT_EQ(dialog->findChild<QLabel*>("LabelEquipo")->text(),
              QString::fromUtf8("Nro de Serie : 1234567\nLocation String : BAY01\nVersión Software : 3.2\n"
                                "Fecha Software : 05/05/2025"));
}

} // namespace
} // namespace dorva::ui::test
