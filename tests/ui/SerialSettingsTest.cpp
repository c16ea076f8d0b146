// The serial settings dialog: the ports that open, the remembered choice, the refusals of its
// lists and the gate to "Comunicación".

#include "ProgramFixture.h"

#include "core/comm/settings/SerialLists.h"
#include "ui/comm/CommLink.h"
#include "ui/comm/TFormDialogoComunicacion.h"
#include "ui/comm/TFormParametrosSerie.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace dorva::ui::test {
namespace {

// A pseudo-terminal offered as an extra port.
class OfferedPort {
public:
    OfferedPort() {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) == 0) path = name;
        ::setenv("DORVA_EXTRA_PORTS", path.c_str(), 1);
    }
    ~OfferedPort() {
        ::unsetenv("DORVA_EXTRA_PORTS");
        ::close(slave_);
        ::close(master_);
    }
    std::string path;

private:
    int master_ = -1, slave_ = -1;
};

TFormParametrosSerie& settingsDialog(ProgramFixture& program) { return *program.windows->dialogs().parametrosSerie; }

TEST(SerialSettings, ConfirmingAListedPortEnablesCommunicationAndIsRemembered) {
    OfferedPort port;
    ASSERT_FALSE(port.path.empty());
    ProgramFixture program;
    program.newDocument();
    EXPECT_FALSE(program.main().actions().comunicacion->isEnabled());
    EXPECT_TRUE(program.main().actions().configurar->isEnabled());
    const QString offered = QString::fromStdString(port.path);
    ProgramFixture::whenModal([&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Parámetros de la comunicación"));
        auto* ports = dialog->findChild<QComboBox*>("ComboBoxPuerto");
        EXPECT_GE(ports->findText(offered), 0);
        // Nothing remembered yet: 57600, E, 8.
        EXPECT_EQ(dialog->findChild<QComboBox*>("ComboBoxBaud")->currentText(), "57600");
        EXPECT_EQ(dialog->findChild<QComboBox*>("ComboBoxParidad")->currentText(), "E");
        EXPECT_EQ(dialog->findChild<QComboBox*>("ComboBoxBitsDatos")->currentText(), "8");
        ports->setCurrentIndex(ports->findText(offered));
        // Without parity the line carries no check, and the dialog says so under the lists.
        auto* noCheck = dialog->findChild<QLabel*>("LabelSinComprobacion");
        auto* parity = dialog->findChild<QComboBox*>("ComboBoxParidad");
        ASSERT_NE(noCheck, nullptr);
        EXPECT_FALSE(noCheck->isVisible());
        parity->setCurrentIndex(0);
        EXPECT_TRUE(noCheck->isVisible());
        EXPECT_EQ(noCheck->text(), QStringLiteral("Sin paridad la línea no lleva ninguna comprobación"));
        parity->setCurrentIndex(2);
        EXPECT_FALSE(noCheck->isVisible());
        dialog->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    program.main().actions().configurar->trigger();
    EXPECT_TRUE(program.main().actions().comunicacion->isEnabled());
    const PortSettings& applied = program.windows->dialogs().link->portSettings();
    EXPECT_EQ(applied.devicePath, port.path);
    EXPECT_EQ(applied.parity, 'O');
    EXPECT_EQ(applied.baud, 57600);
    QSettings stored(kSettingsOrganisation, kSettingsApplication);
    EXPECT_EQ(stored.value("Parametros Serie/Puerto").toString(), offered);
    EXPECT_EQ(stored.value("Parametros Serie/Paridad").toString(), "2");

    // Closing the file disables "Comunicación" again.
    program.messages.answers.push_back(MessageAnswer::No);
    program.main().actions().cerrar->trigger();
    EXPECT_FALSE(program.main().actions().comunicacion->isEnabled());
}

// Leaving a list with a text that is not an entry is refused; a double click takes the next entry
// (wrapping to the blank one); the close is refused while a text is not listed.
TEST(SerialSettings, ListsRefuseUnlistedTexts) {
    OfferedPort port;
    ProgramFixture program;
    TFormParametrosSerie& dialog = settingsDialog(program);
    ProgramFixture::whenModal([&](QDialog*) {
        QComboBox* baud = dialog.ComboBoxBaud;
        baud->setEditText("115200");
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(baud, &leave);
        ASSERT_FALSE(program.messages.shown.empty());
        EXPECT_EQ(program.messages.shown.back(),
                  (Message{"Valor no permitido", "Advertencia", MessageIcon::Warning, MessageButtons::Ok}));
        dialog.ButtonCanelar->click();
        EXPECT_EQ(program.messages.shown.back().text, "Elija parámetros que figuren\nen las listas");
        EXPECT_TRUE(dialog.isVisible());
        baud->setCurrentIndex(baud->count() - 1);
        QTest::mouseDClick(dialog.ComboBoxBitsDatos->lineEdit(), Qt::LeftButton);
        EXPECT_EQ(dialog.ComboBoxBitsDatos->currentText(), " ") << "8 wraps to the blank entry";
        dialog.ButtonCanelar->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    dialog.showSettings();
    EXPECT_FALSE(program.main().actions().comunicacion->isEnabled());
}

// "Transmitir Configuración" can be chosen only while the configuration has no errors.
TEST(CommunicationDialog, TransmitNeedsAnErrorFreeConfiguration) {
    ProgramFixture program;
    TFormDialogoComunicacion& dialog = *program.windows->dialogs().comunicacion;
    program.newDocument();
    dialog.show();
    EXPECT_TRUE(dialog.radioButtons[0]->isChecked());
    EXPECT_EQ(dialog.PanelTiempo->text(), "Tiempo : ");
    EXPECT_FALSE(dialog.RadioButtonTransmitir->isEnabled());
    EXPECT_TRUE(dialog.ButtonConectar->isEnabled());
    EXPECT_FALSE(dialog.ButtonParar->isEnabled());
    dialog.hide();
    program.messages.answers.push_back(MessageAnswer::No);
    program.openErrorFreeFile("limpia.qx2");
    dialog.show();
    EXPECT_TRUE(dialog.RadioButtonTransmitir->isEnabled());
    // A reception whose file dialog is cancelled opens nothing.
    dialog.ButtonConectarClick();
    EXPECT_FALSE(program.windows->dialogs().link->connected());
    EXPECT_EQ(program.files.requests.back().title, QStringLiteral("Guardar Configuración Leída"));
    dialog.hide();
}

} // namespace
} // namespace dorva::ui::test
