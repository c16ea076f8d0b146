/*
 * Asks for the serial number to verify and the transmission password before saving. ask seeds the
 * check box and the serial field from the current RemoteAccess and keeps the stored serial in
 * storedSerial_, so ticking Verificar again brings it back. On Aceptar it builds a new
 * RemoteAccess: the serial text, or "0" when not verifying, and the password blank-filled to
 * kKeyWidth and then scrambled. The window flags keep the title bar but leave out the usual window
 * buttons.
 */
#include "ui/document/TFormSaveOptions.h"

#include "core/document/KeyScrambling.h"
#include "core/logic/fields/DisplayText.h"
#include "core/text/Lines.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/PrintableValidator.h"
#include "ui/platform/QtText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dorva::ui {

TFormSaveOptions::TFormSaveOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), verify_(new QCheckBox("Verificar")),
      serial_(new QLineEdit), password_(new QLineEdit) {
    setObjectName("TFormSaveOptions");
    setWindowTitle("Opciones para guardar");
    setHelpTopic(this, 16100);
    auto* layout = new QVBoxLayout(this);

    auto* serialGroup = new QGroupBox("Nro de Serie");
    auto* serialLayout = new QVBoxLayout(serialGroup);
    verify_->setObjectName("CheckBoxVerificar");
    const QString serialHint = QStringLiteral(
        "Se utiliza al bajar el archivo a un equipo, debe coincidir con el número de fabricación de la unidad");
    verify_->setToolTip(serialHint);
    serial_->setObjectName("EditNroSerie");
    // Seven characters at most can be typed.
    serial_->setMaxLength(7);
    // Written into the file and compared with the unit's: the characters a file line carries as is.
    serial_->setValidator(new PrintableValidator(serial_));
    serial_->setToolTip(serialHint);
    serialLayout->addWidget(verify_);
    serialLayout->addWidget(serial_);
    layout->addWidget(serialGroup);

    auto* passwordGroup = new QGroupBox("Password");
    auto* passwordLayout = new QVBoxLayout(passwordGroup);
    password_->setObjectName("EditPassword");
    // A longer password cannot be typed, so padding only ever adds blanks.
    password_->setMaxLength(kKeyWidth);
    password_->setEchoMode(QLineEdit::Password);
    password_->setValidator(new PrintableValidator(password_));
    password_->setToolTip(
        "Debe coincidir con la clave de Usuario 1 configurada en el equipo QX4100 que recibirá el archivo");
    passwordLayout->addWidget(password_);
    layout->addWidget(passwordGroup);
    addDialogButtons(this, layout, "&Cancelar");

    connect(verify_, &QCheckBox::clicked, this, &TFormSaveOptions::CheckBoxVerificarClick);
    connect(password_, &QLineEdit::editingFinished, this, &TFormSaveOptions::EditPasswordExit);
}

// A disabled field takes the window's background colour so it reads as unavailable; an enabled one
// returns to the default base colour.
void TFormSaveOptions::showSerialField(bool enabled, const QString& text) {
    serial_->setEnabled(enabled);
    serial_->setText(text);
    QPalette palette = serial_->palette();
    palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Window));
    serial_->setPalette(palette);
}

void TFormSaveOptions::CheckBoxVerificarClick() {
    // Unticking blanks the field; ticking restores storedSerial_, not whatever was typed before it
    // was unticked.
    showSerialField(verify_->isChecked(), verify_->isChecked() ? storedSerial_ : QString());
    if (verify_->isChecked()) serial_->setFocus();
}

void TFormSaveOptions::EditPasswordExit() {
    // Printable characters only (the validator keeps them so), held blank-filled to the key width.
    if (!password_->text().isEmpty())
        password_->setText(toQ(checkDisplayText(toStd(password_->text()), kKeyWidth).text));
}

std::optional<RemoteAccess> TFormSaveOptions::ask(const RemoteAccess& current) {
    // Any stored text other than the number 0 means the serial number is verified.
    storedSerial_ = toQ(current.serialNumber);
    // For example, "0" parses to 0 and turns verification off, "1234567" turns it on, and a text
    // that does not parse also turns it on.
    const auto number = parseInteger(current.serialNumber);
    const bool verified = !number || *number != 0;
    verify_->setChecked(verified);
    showSerialField(verified, verified ? storedSerial_ : QString());
    password_->clear();
    password_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Padding again here means the returned password has been through the rule even when no
    // editingFinished came before the accept.
    EditPasswordExit();
    RemoteAccess access;
    // "0" is written when not verifying, which is the value ask reads back as "not verified".
    access.serialNumber = verify_->isChecked() ? toStd(serial_->text()) : "0";
    // The padded text is what gets scrambled.
    access.password = scramble(toStd(password_->text()));
    return access;
}

} // namespace dorva::ui
