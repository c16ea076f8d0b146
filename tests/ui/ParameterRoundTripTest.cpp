// One value of each parameter page and of the access control page edited in the windows, saved,
// and read back by the core's reader: the file holds what the windows accepted.

#include "FieldTyping.h"
#include "ProgramFixture.h"

#include "core/document/KeyScrambling.h"
#include "core/editing/DocumentValue.h"
#include "core/fileformat/OpenConfiguration.h"
#include "ui/app/AccessControlPage.h"
#include "ui/app/PageTableListView.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Each instance builds its own fixture from the program variant it is given.
class ParameterRoundTrip : public ::testing::TestWithParam<const Variant*> {};

TEST_P(ParameterRoundTrip, EditedValuesReachTheSavedFile) {
    ProgramFixture program(*GetParam());
    program.newDocument();
    TMainForm& main = program.main();
    // Each row names a line edit, the text typed into it, the document value it feeds and the text
    // read back; INT1 padded to eight characters, Celda 3 padded to twenty, and 100 coming back as
    // 102 are why the stored text is compared rather than the typed one.
    const struct {
        const char* field;
        const char* typed;
        ValueRef value;
        const char* stored;
    } typed[] = {
        {"EditNumberN", "500", {ValueId::SupervisionN}, "500"},
        {"EditAlias", "INT1", {ValueId::SupervisionAlias}, "INT1    "},
        {"EditTLimiteCierre", "800", {ValueId::ManoeuvreTimeLimit, 1}, "800"},
        {"EditNumberFiltroBobina", "100", {ValueId::CoilFilterTime}, "102"},
        {"EditLuz", "30", {ValueId::DisplayLight}, "30"},
        {"EditTiempoMenu", "45", {ValueId::DisplayMenuTime}, "45"},
        {"EditTituloMimico", "Celda 3", {ValueId::MimicTitle}, "Celda 3             "},
        {"EditTiempoAdv", "20", {ValueId::MimicWarningTime}, "20"},
        {"EditINom", "200", {ValueId::NominalCurrent}, "200"},
    };
    for (const auto& t : typed)
        typeAndLeave(main.findChild<QLineEdit*>(t.field), t.typed);
    auto* startEdge = main.findChild<QGroupBox*>("RadioGroupFlancoInicioCierre");
    reveal(startEdge);
    // Chosen from the keyboard, as a user tabbing through the page does.
    QRadioButton* descending = startEdge->findChildren<QRadioButton*>()[0];
    // Space on the focused first button selects it, which the file must then hold as start edge 0.
    EXPECT_TRUE(focusIn(descending, Qt::TabFocusReason));
    QTest::keyClick(descending, Qt::Key_Space);
    main.findChild<QSpinBox*>("UpDownContraste")->setValue(70);

    auto* access = main.findChild<AccessControlPage*>("PageControlAcceso");
    // Registered before the click that opens the key dialog, so it is in place when that modal
    // dialog appears.
    ProgramFixture::whenModal([](QDialog* dialog) {
        auto* key = dialog->findChild<QLineEdit*>("EditClave");
        key->selectAll();
        QTest::keyClicks(key, "9876");
        dialog->findChild<QPushButton*>("Button2")->click();
    });
    access->ListViewClavesUsuariosClick(1);
    reveal(access->userList());
    // Row 3 is the user whose permissions are read back at userPermissions[3].
    access->userList()->setCurrentIndex(access->userList()->model()->index(3, 0));
    auto* permissions = access->findChild<QListWidget*>("ListViewOpcionesUsuarios");
    permissions->setCurrentRow(11);
    EXPECT_TRUE(focusIn(permissions));
    // Key A on option row 11 must set bit 11 for that user, that is 1 << 11 = 2048.
    QTest::keyClick(permissions, Qt::Key_A);
    // None of the edits above raised a message.
    EXPECT_TRUE(program.messages.shown.empty());

    const QString file = program.path("ida-y-vuelta.qx2");
    // Queued before Guardar como so that the file chooser returns this path.
    program.files.answers.push_back(FileChoice{file, 1});
    ProgramFixture::acceptSaveOptions();
    main.actions().guardarComo->trigger();
    ASSERT_EQ(main.session().name(), file.toStdString());

    // A separate document of the same variant and decimal separator, filled only by the core's
    // reader.
    ConfigDocument read(*GetParam(), program.doc().decimalSeparator());
    ASSERT_EQ(openConfiguration(read, file.toStdString(), {}).result, OpenResult::Opened);
    for (const auto& t : typed)
        EXPECT_EQ(valueText(read, t.value), t.stored) << t.field;
    EXPECT_EQ(read.closing.startEdge, 0);
    EXPECT_EQ(read.display.contrast, 70);
    // The key is stored scrambled, so the expected value goes through scramble rather than being
    // the typed 9876.
    EXPECT_EQ(read.users.at("Usuario2").field(col::user::password), scramble("9876"));
    EXPECT_EQ(read.userPermissions[3], 1 << 11);
}

// Both program generations run, and each instance is named after its program.
INSTANTIATE_TEST_SUITE_P(Programs, ParameterRoundTrip, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::ui::test
