#include "ui/comm/TFormParametrosSerie.h"

#include "core/comm/settings/PortDetection.h"
#include "ui/comm/CommLink.h"
#include "ui/comm/QtSettingsStore.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace dorva::ui {
namespace {

// Editable lists that never add the typed text as an entry, in a fixed-width font at least 18
// characters wide; the typed text is checked against the entries later.
QComboBox* makeList(const char* name, std::span<const std::string_view> entries) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setMinimumContentsLength(18);
    for (const auto entry : entries) list->addItem(toQ(entry));
    return list;
}

// In the same order as lists_, so a list's position there gives its SerialList kind in
// refuseLeaving.
constexpr std::array<SerialList, 4> kLists{SerialList::Port, SerialList::Baud, SerialList::Parity, SerialList::DataBits};

} // namespace

TFormParametrosSerie::TFormParametrosSerie(CommLink& link, MessageService& messages, QWidget* parent)
    : QDialog(parent), link_(link), messages_(messages) {
    setObjectName("TFormParametrosSerie");
    setWindowTitle(QStringLiteral("Parámetros de la comunicación"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setHelpTopic(this, 11400);
    // The port list starts with one blank entry; showSettings replaces it with the ports found.
    const std::array<std::string_view, 1> noPorts{" "};
    ComboBoxPuerto = makeList("ComboBoxPuerto", noPorts);
    ComboBoxBaud = makeList("ComboBoxBaud", kBaudEntries);
    ComboBoxParidad = makeList("ComboBoxParidad", kParityEntries);
    ComboBoxBitsDatos = makeList("ComboBoxBitsDatos", kDataBitsEntries);
    lists_ = {ComboBoxPuerto, ComboBoxBaud, ComboBoxParidad, ComboBoxBitsDatos};
    auto* form = new QFormLayout;
    form->addRow("Puerto", ComboBoxPuerto);
    form->addRow("Baud Rate", ComboBoxBaud);
    form->addRow("Paridad", ComboBoxParidad);
    form->addRow("Bits de datos", ComboBoxBitsDatos);
    for (QComboBox* list : lists_) {
        // Both the combo box and its line edit are filtered: keys and double clicks reach the line
        // edit, while the focus-out check is made on the combo box.
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }
    LabelSinComprobacion = new QLabel(QStringLiteral("Sin paridad la línea no lleva ninguna comprobación"));
    LabelSinComprobacion->setObjectName("LabelSinComprobacion");
    LabelSinComprobacion->setWordWrap(true);
    connect(ComboBoxParidad, &QComboBox::editTextChanged, this, &TFormParametrosSerie::showLineCheck);
    // Run once now so the note matches the first parity shown before any edit.
    showLineCheck(ComboBoxParidad->currentText());
    ButtonAceptar = new QPushButton("&Aceptar");
    ButtonAceptar->setObjectName("ButtonAceptar");
    ButtonAceptar->setDefault(true);
    ButtonCanelar = new QPushButton("&Cancelar");
    ButtonCanelar->setObjectName("ButtonCanelar");
    connect(ButtonAceptar, &QPushButton::clicked, this, &TFormParametrosSerie::ButtonAceptarClick);
    connect(ButtonCanelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonAceptar);
    buttons->addWidget(ButtonCanelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LabelSinComprobacion);
    layout->addLayout(buttons);
    fitWidthToTitle(this);
    openCentredOnScreen(this);
}

// Fills the port list, chooses each list's starting text and runs the dialog modally. While
// connected the only port listed is the open one, with a message saying so. When no port is found
// the list is emptied, a message with permission advice is shown, and the dialog is not opened.
void TFormParametrosSerie::showSettings() {
    ButtonAceptar->setFocus();
    // The port text shown before the list is refilled goes to initialChoice with the stored
    // settings.
    const std::string current = toStd(ComboBoxPuerto->currentText());
    QtSettingsStore store;
    std::vector<std::string> ports;
    if (link_.connected()) {
        ports = {link_.portSettings().devicePath};
        messages_.show(connectedPortMessage(ports.front()));
    } else {
        const PortSources sources = portSourcesFrom(store);
        ports = detectPorts(sources);
        if (ports.empty()) {
            fillPorts({});
            messages_.show(noPortsMessage(permissionAdvice(permissionDeniedPorts(sources))));
            return;
        }
    }
    fillPorts(ports);
    const auto start = initialChoice(ports, store, current);
    select(ComboBoxPuerto, start->port);
    select(ComboBoxBaud, start->baud);
    select(ComboBoxParidad, start->parity);
    select(ComboBoxBitsDatos, start->dataBits);
    exec();
}

void TFormParametrosSerie::fillPorts(const std::vector<std::string>& ports) {
    ports_ = ports;
    ComboBoxPuerto->clear();
    for (const auto& port : ports) ComboBoxPuerto->addItem(toQ(port));
}

// findText gives -1 for a text not among the entries, which clears the selection; setEditText then
// shows that text anyway, so a remembered value outside the list still appears.
void TFormParametrosSerie::select(QComboBox* list, const std::string& text) {
    list->setCurrentIndex(list->findText(toQ(text)));
    list->setEditText(toQ(text));
}

SerialChoice TFormParametrosSerie::choice() const {
    return {toStd(ComboBoxPuerto->currentText()), toStd(ComboBoxBaud->currentText()),
            toStd(ComboBoxParidad->currentText()), toStd(ComboBoxBitsDatos->currentText())};
}

// A refusal keeps the dialog open. Otherwise any settings the confirmation gives replace the
// link's port settings, communicationEnabled is emitted either way, and the base done closes
// without running this class's close check again.
void TFormParametrosSerie::ButtonAceptarClick() {
    QtSettingsStore store;
    const Confirmation confirmation = confirmChoice(ports_, choice(), store);
    if (confirmation.refusal) {
        messages_.show(*confirmation.refusal);
        return;
    }
    if (confirmation.settings) link_.setPortSettings(*confirmation.settings);
    emit communicationEnabled(confirmation.communicationEnabled);
    QDialog::done(QDialog::Accepted);
}

// Every other close, whether from Cancelar, Escape or the title bar, comes here and is refused
// while closeRefusal objects to the choice shown.
void TFormParametrosSerie::done(int result) {
    if (const auto refusal = closeRefusal(ports_, choice())) {
        messages_.show(*refusal);
        return;
    }
    QDialog::done(result);
}

void TFormParametrosSerie::showLineCheck(const QString& parity) {
    // The note is visible while the parity text reads as one without a check.
    LabelSinComprobacion->setVisible(!parityChecked(parityOf(toStd(parity))));
}

// refusing_ stays set while the message box is up and the focus is put back, so the focus-outs
// those cause do not start another refusal.
bool TFormParametrosSerie::refuseLeaving(QComboBox* list) {
    const auto which = kLists[static_cast<std::size_t>(std::find(lists_.begin(), lists_.end(), list) - lists_.begin())];
    const auto refusal = leaveListRefusal(which, ports_, toStd(list->currentText()));
    if (!refusal) return false;
    refusing_ = true;
    messages_.show(*refusal);
    list->setFocus();
    refusing_ = false;
    return true;
}

bool TFormParametrosSerie::eventFilter(QObject* watched, QEvent* event) {
    QComboBox* list = nullptr;
    for (QComboBox* candidate : lists_)
        if (watched == candidate || watched == candidate->lineEdit()) list = candidate;
    if (!list) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    // The check is made only for the combo box itself, not its line edit, and only while the
    // dialog is visible.
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The list's own popup and the refusal's box take the focus without leaving the list.
        if (watched == list && !refusing_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            isVisible())
            refuseLeaving(list);
        break;
    }
    case QEvent::MouseButtonDblClick:
        // A double click steps to the next entry and wraps; in a list of 4, index 3 goes to 0. An
        // empty list ignores it, and the event is consumed either way.
        if (list->count() > 0) list->setCurrentIndex((list->currentIndex() + 1) % list->count());
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter move to the next field instead of pressing Aceptar, the default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dorva::ui
