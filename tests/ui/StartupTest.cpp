// Start-up: the title of each program, the look without a document, the status panels, and the
// working folder created in the settings when none is stored.

#include "ProgramFixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Pairs a program variant with the exact window title expected before any document and after New.
// Each title keeps three trailing spaces after the program name, so the strings are compared with
// them.
struct TitleCase {
    const Variant* variant;
    const char* startTitle;
    const char* newTitle;
};

class StartupTitle : public ::testing::TestWithParam<TitleCase> {};

// Checks the title before and after newDocument. It then checks that, with a document open, the
// listed toolbar buttons are enabled while Propiedades and Comunicación stay disabled.
TEST_P(StartupTitle, ShowsProgramThenDocumentName) {
    ProgramFixture program(*GetParam().variant);
    EXPECT_EQ(program.main().windowTitle(), QString::fromUtf8(GetParam().startTitle));
    program.newDocument();
    EXPECT_EQ(program.main().windowTitle(), QString::fromUtf8(GetParam().newTitle));
    // The toolbar follows the menu items.
    MainActions& a = program.main().actions();
    // The streamed objectName names the action that failed in the test output.
    for (QAction* on : {a.toolGuardar, a.toolCerrar, a.toolRecursos, a.toolConfigurar, a.toolReporteGeneral})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    EXPECT_FALSE(a.toolPropiedades->isEnabled());
    EXPECT_FALSE(a.toolComunicacion->isEnabled());
}

// Makes one instance per variant, named by the variant's programName. The two names must differ
// and be valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(BothPrograms, StartupTitle,
                         ::testing::Values(TitleCase{&Variant::dorva2(), "Dorva 2.1   ", "Dorva 2.1   Archivo Nuevo"},
                                           TitleCase{&Variant::dorva1(), "Dorva v1.71   ",
                                                     "Dorva v1.71   Archivo Nuevo"}),
                         [](const auto& info) { return std::string(info.param.variant->programName); });

// With no document open, the document commands are disabled, as are the three submenus (checked
// through their menuAction) and their toolbar buttons. Starting, opening and exiting stay enabled.
TEST(Startup, NoDocumentLookAndPanels) {
    ProgramFixture program;
    MainActions& a = program.main().actions();
    for (QAction* off : {a.guardar, a.guardarComo, a.cerrar, a.propiedades, a.comunicacion, a.definir,
                         a.recursos->menuAction(), a.reportes->menuAction(), a.conexion->menuAction(), a.toolGuardar,
                         a.toolCerrar, a.toolRecursos, a.toolReporteGeneral})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    for (QAction* on : {a.nuevo, a.abrir, a.salir, a.registros, a.contenido, a.toolNuevo, a.toolAbrir})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    // isVisibleTo the main window makes the check hold whether or not the main window itself has
    // been shown.
    EXPECT_FALSE(program.main().findChild<QSplitter*>("Splitter1")->isVisibleTo(&program.main()));
    EXPECT_EQ(program.main().panelText(0), "");
    // Panel 1's text ends in a space and is compared exactly.
    EXPECT_EQ(program.main().panelText(1), "Desconectado ");
    EXPECT_EQ(program.main().panelText(2), "");
}

// When no working folder is stored, the commands fall back to the current directory and write that
// path back under kWorkingFolderKey.
TEST(Startup, MissingSettingsStoreTheCurrentFolder) {
    ProgramFixture program;
    EXPECT_EQ(program.main().commands().workingFolder(), QDir::currentPath());
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    EXPECT_EQ(settings.value(kWorkingFolderKey).toString(), QDir::currentPath());
}

TEST(Startup, StoredWorkingFolderIsUsed) {
    QTemporaryDir settingsDir;
    // Sends native-format, user-scope settings into the temporary directory, so the value written
    // below lives only as long as settingsDir.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    {
        // The inner scope destroys this QSettings before ProgramSettings reads, so the write is
        // flushed first.
        QSettings settings(kSettingsOrganisation, kSettingsApplication);
        settings.setValue(kWorkingFolderKey, settingsDir.path());
    }
    ProgramSettings store;
    EXPECT_EQ(store.loadWorkingFolder(), settingsDir.path());
}

TEST(Startup, ToolbarHintGoesToStatusPanel) {
    ProgramFixture program;
    // Passing the main window makes the action send its status tip to it; the tip lands in panel 2
    // while the tooltip stays the short name.
    program.main().actions().toolAbrir->showStatusText(&program.main());
    EXPECT_EQ(program.main().panelText(2), "Permite abrir un archivo previamente almacenado");
    EXPECT_EQ(program.main().actions().toolAbrir->toolTip(), "Abrir");
}

} // namespace
} // namespace dorva::ui::test
