#pragma once
// "Opciones de comunicación": choose a transfer, start it with Conectar, stop it with Parar, and
// watch its progress panels while the supervisor runs it.

#include "core/comm/CommView.h"
#include "core/comm/ReadBackVerification.h"
#include "core/comm/ReceptionFile.h"
#include "core/comm/TransferSupervisor.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dorva::ui {

class CommLink;
class DocumentCommands;
class DocumentSession;
struct Services;

inline constexpr const char* kSaveBeforeTransmit =
    "Debe guardar el archivo\nantes de poder transmitir.\nElija si para guardar y continuar";

class TFormDialogoComunicacion : public QDialog {
    Q_OBJECT
public:
    TFormDialogoComunicacion(CommLink& link, DocumentSession& session, DocumentCommands& commands,
                             Services& services, QWidget* parent = nullptr);

    void ButtonConectarClick();
    void ButtonPararClick();
    // Conectar, Parar and the choices follow the link's opening and closing and the document's
    // checks while the dialog is shown.
    void refreshEnabling();

    QGroupBox* GroupBoxComunicacion;
    std::array<QRadioButton*, 4> radioButtons{}; // the three receptions, then RadioButtonTransmitir
    QRadioButton* RadioButtonTransmitir;
    // On until the user changes them; the user's choice is remembered in the settings.
    QCheckBox* CheckBoxVerificar;
    QCheckBox* CheckBoxVerificarRecepcion; // a configuration is stored once two readings agree
    QLabel *PanelTiempo, *PanelVelocidad, *PanelCaracteres, *PanelRestan, *PanelEstado;
    QPushButton *ButtonConectar, *ButtonParar, *ButtonCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Asks for the file the reply is stored in, ready and empty; nothing when the user gives none.
    std::optional<std::string> prepareReception(ReceptionKind kind);
    void startTransmission();
    void setPanel(CommPanel panel, const QString& text);
    // "Configuración verificada", the read-back failure, or the differences found in the unit.
    void showVerification(const VerificationOutcome& outcome);
    // A reply the line damaged, or one received that does not read, was not stored: the user may
    // receive it again.
    void offerReceptionAgain(const TransferOutcome& outcome);
    void startReception(ReceptionKind kind, const std::string& file);

    CommLink& link_;
    DocumentSession& session_;
    DocumentCommands& commands_;
    Services& services_;
    // The reception Conectar started last, for receiving it again.
    ReceptionKind lastReception_ = ReceptionKind::Configuration;
    std::string lastReceptionFile_;
};

} // namespace dorva::ui
