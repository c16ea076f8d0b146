/*
 * Builds the communication dialog: four transfer choices with two verification boxes, five
 * progress panels and the Conectar, Parar and Cancelar buttons. Conectar takes the checked choice.
 * A reception asks for a prepared file and starts a plain or verified reception on the CommLink. A
 * transmission first asks to save a modified document, then sends the written configuration with
 * or without a read-back. The link's signals return panel texts, the verification outcome and the
 * transfer's end, which may offer to repeat the reception remembered by startReception. Enabling
 * follows connectionChanged and the session while the dialog is visible, and every reject stops
 * the link.
 */
#include "ui/comm/TFormDialogoComunicacion.h"

#include "core/comm/ReceptionVerification.h"
#include "core/fileformat/ConfigWriter.h"
#include "ui/comm/CommLink.h"
#include "ui/document/ComparisonWindow.h"
#include "ui/document/DocumentCommands.h"
#include "ui/document/DocumentSession.h"
#include "ui/platform/FileDialogService.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/ProgramSettings.h"
#include "ui/platform/QtText.h"
#include "ui/platform/Services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dorva::ui {
namespace {

// The hint holds a tooltip and a status text split at '|'. For "Desconecta|Detiene la
// comunicación..." the tooltip is "Desconecta"; with no '|', value(1) gives an empty status tip.
QPushButton* makeButton(const char* name, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    const auto parts = hint.split('|');
    button->setToolTip(parts.front());
    button->setStatusTip(parts.value(1));
    return button;
}

// The panels keep their width whatever they say, so the dialog keeps one size; a longer text wraps.
constexpr int kPanelWidth = 320;
// The longest state, a stopped transmission's, takes two lines; one more is to spare.
constexpr int kStateLines = 3;

// A sunken label of fixed width, so its text wraps instead of widening the dialog; showEvent and
// setPanel set its text.
QLabel* makePanel(const char* name) {
    auto* panel = new QLabel;
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFixedWidth(kPanelWidth);
    return panel;
}

} // namespace

TFormDialogoComunicacion::TFormDialogoComunicacion(CommLink& link, DocumentSession& session,
                                                   DocumentCommands& commands, Services& services, QWidget* parent)
    : QDialog(parent), link_(link), session_(session), commands_(commands), services_(services) {
    setObjectName("TFormDialogoComunicacion");
    setHelpTopic(this, 14300);
    setWindowTitle(QStringLiteral("Opciones de comunicación"));
    GroupBoxComunicacion = new QGroupBox(QStringLiteral("Tipo de comunicación"));
    GroupBoxComunicacion->setObjectName("GroupBoxComunicacion");
    auto* group = new QVBoxLayout(GroupBoxComunicacion);
    // The order counts: ButtonConectarClick casts indexes 0 to 2 to ReceptionKind, and index 3 is
    // the transmission.
    const std::array<std::pair<const char*, const char*>, 4> choices{{
        {"RadioButtonRecibirConfiguracion", "Recibir Configuración"},
        {"RadioButtonRecibirRegistros", "Recibir Registros"},
        {"RadioButtonRecibirEstado", "Recibir Estado"},
        {"RadioButtonTransmitir", "Transmitir Configuración"},
    }};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        radioButtons[i] = new QRadioButton(QString::fromUtf8(choices[i].second));
        radioButtons[i]->setObjectName(choices[i].first);
        group->addWidget(radioButtons[i]);
    }
    // Also kept under its own name because refreshEnabling and ButtonConectarClick test the
    // transmission apart from the receptions.
    RadioButtonTransmitir = radioButtons[3];
    CheckBoxVerificar = new QCheckBox(QStringLiteral("Verificar después de transmitir"));
    CheckBoxVerificar->setObjectName("CheckBoxVerificar");
    setHelpTopic(CheckBoxVerificar, kTopicVerification);
    CheckBoxVerificar->setToolTip(QStringLiteral("Lee la configuración de la unidad y la compara con la enviada"));
    group->addWidget(CheckBoxVerificar);
    CheckBoxVerificarRecepcion = new QCheckBox(QStringLiteral("Verificar la recepción"));
    CheckBoxVerificarRecepcion->setObjectName("CheckBoxVerificarRecepcion");
    CheckBoxVerificarRecepcion->setToolTip(
        QStringLiteral("Lee la configuración dos veces y la guarda solo si las lecturas coinciden"));
    group->addWidget(CheckBoxVerificarRecepcion);
    // Only the user's own change is remembered, not the one showing the dialog makes.
    connect(CheckBoxVerificar, &QCheckBox::clicked, this,
            [this](bool verify) { services_.settings.storeVerifyAfterTransmit(verify); });
    connect(CheckBoxVerificarRecepcion, &QCheckBox::clicked, this,
            [this](bool verify) { services_.settings.storeVerifyReception(verify); });

    PanelTiempo = makePanel("PanelTiempo");
    PanelVelocidad = makePanel("PanelVelocidad");
    PanelCaracteres = makePanel("PanelCaracteres");
    PanelRestan = makePanel("PanelRestan");
    PanelEstado = makePanel("PanelEstado");
    PanelEstado->setWordWrap(true);
    PanelEstado->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is kStateLines lines of the label's font plus the frame and the margin on both
    // sides. For example, a line spacing of 16, a frame of 1 and a margin of 0 give 3*16+2+0 = 50,
    // so a wrapped state never resizes the dialog.
    PanelEstado->setFixedHeight(kStateLines * PanelEstado->fontMetrics().lineSpacing() + 2 * PanelEstado->frameWidth() +
                                2 * PanelEstado->margin());
    auto* panels = new QVBoxLayout;
    for (QLabel* panel : {PanelTiempo, PanelVelocidad, PanelCaracteres, PanelRestan, PanelEstado})
        panels->addWidget(panel);
    panels->addStretch();

    ButtonConectar = makeButton("ButtonConectar", "&Conectar",
                                QStringLiteral("Inicia Comunicación|Abre puerto serie y transmite o recibe según se "
                                               "halla seleccionado"));
    // Enter in the dialog starts the transfer.
    ButtonConectar->setDefault(true);
    ButtonParar = makeButton("ButtonParar", "&Parar", "Desconecta|Detiene la comunicación y cierra el puerto serie");
    ButtonCancelar = makeButton("ButtonCancelar", "Cance&lar",
                                QStringLiteral("Cierra la ventana|Detiene la comunicación y cierra la ventana"));
    connect(ButtonConectar, &QPushButton::clicked, this, &TFormDialogoComunicacion::ButtonConectarClick);
    connect(ButtonParar, &QPushButton::clicked, this, &TFormDialogoComunicacion::ButtonPararClick);
    // Cancelar stops as Parar does, then closes; a transfer under way ends in the background.
    connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ButtonConectar, ButtonParar, ButtonCancelar})
        buttons->addWidget(button);

    auto* top = new QHBoxLayout;
    top->addWidget(GroupBoxComunicacion);
    top->addLayout(panels, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The dialog is fixed to its layout's size, which the fixed panel sizes keep the same whatever
    // the panels say.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&link_, &CommLink::panelChanged, this, &TFormDialogoComunicacion::setPanel);
    connect(&link_, &CommLink::verificationEnded, this, &TFormDialogoComunicacion::showVerification);
    connect(&link_, &CommLink::transferEnded, this, &TFormDialogoComunicacion::offerReceptionAgain);
    // The link refreshes its panels only while a registered view reports shown; this view counts
    // while the dialog is visible.
    link_.addPanelsView([this] { return isVisible(); });
    // Signals that come while the dialog is hidden change nothing; showEvent refreshes the
    // enabling when it is shown again.
    auto refreshShown = [this] {
        if (isVisible()) refreshEnabling();
    };
    connect(&link_, &CommLink::connectionChanged, this, refreshShown);
    connect(&session_, &DocumentSession::changed, this, refreshShown);
    connect(&session_, &DocumentSession::reset, this, refreshShown);
    // Every reject stops the link, whether it comes from Cancelar, Escape or the window's close
    // button.
    connect(this, &QDialog::rejected, this, &TFormDialogoComunicacion::ButtonPararClick);
}

// Every showing resets the choice to the first reception, reloads both boxes from the stored
// settings and puts back the bare panel captions, whatever the last showing left.
void TFormDialogoComunicacion::showEvent(QShowEvent* event) {
    radioButtons[0]->setChecked(true);
    CheckBoxVerificar->setChecked(services_.settings.verifyAfterTransmit());
    CheckBoxVerificarRecepcion->setChecked(services_.settings.verifyReception());
    PanelTiempo->setText("Tiempo : ");
    PanelVelocidad->setText("Velocidad : ");
    PanelCaracteres->setText("Cantidad de caracteres : ");
    PanelRestan->setText("");
    PanelEstado->setText("Estado : ");
    refreshEnabling();
    ButtonConectar->setFocus();
    QDialog::showEvent(event);
}

// While connected only Parar is usable. Otherwise Conectar and the choices are usable, and
// Transmitir only when the document's workspace reports no errors.
void TFormDialogoComunicacion::refreshEnabling() {
    const bool connected = link_.connected();
    ButtonConectar->setEnabled(!connected);
    ButtonParar->setEnabled(connected);
    GroupBoxComunicacion->setEnabled(!connected);
    // A configuration with errors is never sent. The choice stays while a transfer runs and after
    // it: the group is only disabled then.
    const bool errorFree = session_.workspace().errorFree();
    RadioButtonTransmitir->setEnabled(!connected && errorFree);
    // A checked transmission falls back to the first reception once the document has errors, so
    // Conectar cannot start it.
    if (!errorFree && RadioButtonTransmitir->isChecked()) radioButtons[0]->setChecked(true);
}

// The CommPanel value indexes the labels in the order Tiempo, Velocidad, Caracteres, Restan,
// Estado, so this array relies on that enum's order. The text is trimmed of surrounding
// whitespace.
void TFormDialogoComunicacion::setPanel(CommPanel panel, const QString& text) {
    QLabel* labels[] = {PanelTiempo, PanelVelocidad, PanelCaracteres, PanelRestan, PanelEstado};
    labels[static_cast<int>(panel)]->setText(text.trimmed());
}

// The first checked choice among indexes 0 to 2 decides, and its index becomes the ReceptionKind.
// When none of them is checked, a transmission starts only if its button is both checked and
// enabled.
void TFormDialogoComunicacion::ButtonConectarClick() {
    for (int kind = 0; kind < 3; ++kind) {
        if (!radioButtons[static_cast<std::size_t>(kind)]->isChecked()) continue;
        const auto reception = static_cast<ReceptionKind>(kind);
        // A reception whose file the user did not give returns here without starting anything.
        if (const auto file = prepareReception(reception)) startReception(reception, *file);
        return;
    }
    if (RadioButtonTransmitir->isChecked() && RadioButtonTransmitir->isEnabled()) startTransmission();
}

void TFormDialogoComunicacion::startReception(ReceptionKind kind, const std::string& file) {
    // The kind and file are remembered before starting, so offerReceptionAgain repeats exactly
    // this reception.
    lastReception_ = kind;
    lastReceptionFile_ = file;
    // A second reading is used only for the kinds readAgainToVerify accepts, and only while the
    // box is checked; otherwise the plain reception starts.
    if (readAgainToVerify(kind) && CheckBoxVerificarRecepcion->isChecked())
        link_.startVerifiedReception(file);
    else
        link_.startReception(kind, file);
}

void TFormDialogoComunicacion::offerReceptionAgain(const TransferOutcome& outcome) {
    std::optional<Message> discarded = discardedReceptionMessage(outcome);
    // The offer is made only when discardedReceptionMessage finds a discarded reply and this
    // dialog has started a reception before. The offer is that message with a question added and
    // Yes/No buttons.
    if (!discarded || lastReceptionFile_.empty()) return;
    Message offer = *discarded;
    offer.text += "\n¿Desea repetir la recepción?";
    offer.buttons = MessageButtons::YesNo;
    if (services_.messages.show(offer) != MessageAnswer::Yes) return;
    // The file is untouched: a reply is stored only whole and clean.
    if (const auto refusal = prepareReceptionFile(lastReception_, lastReceptionFile_)) {
        services_.messages.show(*refusal);
        return;
    }
    startReception(lastReception_, lastReceptionFile_);
}

std::optional<std::string> TFormDialogoComunicacion::prepareReception(ReceptionKind kind) {
    const ReceptionChoice& choice = receptionChoice(kind);
    // Only the part before the first '|' of the choice's filter is offered. For example, "Config
    // (*.cfg)|*.cfg" gives "Config (*.cfg)".
    const QString filter = toQ(choice.filter).section('|', 0, 0);
    const FileRequest request{.title = toQ(choice.title),
                              .folder = commands_.workingFolder(),
                              .filters = {filter},
                              .suffixes = {toQ(choice.extension)},
                              .proposedName = {},
                              .confirmOverwrite = true,
                              .confirmCreate = true};
    // Asks again after each refused file, until the user gives a file that prepares or cancels the
    // file dialog.
    for (;;) {
        // A reception still alive on the link refuses a new one; this is checked before every file
        // request.
        if (link_.link().incomingAlive()) {
            services_.messages.show(receptionBusyMessage());
            return std::nullopt;
        }
        const auto file = services_.files.chooseSaveFile(request);
        if (!file) return std::nullopt;
        const std::string path = toStd(file->path);
        if (const auto refusal = prepareReceptionFile(kind, path)) {
            services_.messages.show(*refusal);
            continue;
        }
        return path;
    }
}

void TFormDialogoComunicacion::startTransmission() {
    // Declining to save, or a save that fails, returns with nothing sent.
    if (session_.isModified()) {
        const Message ask{kSaveBeforeTransmit, kTitleWarning, MessageIcon::Question, MessageButtons::YesNo};
        if (services_.messages.show(ask) != MessageAnswer::Yes) return;
        if (!commands_.saveFirst()) return;
    }
    const ConfigDocument& doc = session_.document();
    // The lines sent come from the saved document; a verified transmission takes them by move and
    // compares them with what it reads back.
    Lines subset = writeConfiguration(doc, true);
    if (CheckBoxVerificar->isChecked())
        link_.startVerifiedTransmission(std::move(subset), doc.remoteAccess);
    else
        link_.startTransmission(subset, doc.remoteAccess);
}

void TFormDialogoComunicacion::showVerification(const VerificationOutcome& outcome) {
    // Differences open a modal ComparisonWindow with the sent values against the unit's; any other
    // outcome only shows its message, when it has one.
    if (outcome.status == VerificationStatus::Different) {
        ComparisonWindow window(session_.variant(), this);
        window.showDifferences(outcome.comparison, QStringLiteral("Enviado"), QStringLiteral("En la unidad"),
                               QString::fromUtf8(kTitleVerification));
        window.exec();
        return;
    }
    // A transmission that failed has said why already.
    if (outcome.message) services_.messages.show(*outcome.message);
}

void TFormDialogoComunicacion::ButtonPararClick() { link_.stop(); }

} // namespace dorva::ui
