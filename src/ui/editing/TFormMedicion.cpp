/*
 * Edits one measurement row: the analog input it reads and its maximum value. ask copies the
 * current values into working_, runs the dialog and, on acceptance, returns working_ with the
 * maximum read from the field. A click on the input label opens the analog-input picker;
 * afterwards the label, the maximum text (from maximumAfterPick over the document) and whether the
 * field is editable (maximumIsTyped) are refreshed. The maximum is checked when focus leaves the
 * field for another control and again in accept, and a disabled field passes without a check.
 */
#include "ui/editing/TFormMedicion.h"

#include "core/editing/ItemRules.h"
#include "ui/editing/ClickLabel.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/editing/ItemDialogFrame.h"
#include "ui/editing/TFormSeleccEntradasAnalogicas.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace dorva::ui {

TFormMedicion::TFormMedicion(const ConfigDocument& doc, MessageService& messages, TFormSeleccEntradasAnalogicas& picker,
                             QWidget* parent)
    : QDialog(parent), doc_(doc), messages_(messages), picker_(picker),
      StaticTextEntrada(new ClickLabel("StaticTextEntrada")), EditValorMax(new QLineEdit) {
    const ItemDialogFrame frame = makeItemDialogFrame(
        this, "TFormMedicion", QStringLiteral("Mediciones: Entrada Asociada y valor máximo"), 1600, "PanelTituloMedicion");
    title_ = frame.title;
    auto* group = new QGroupBox("Entrada Asociada");
    group->setObjectName("GroupBox1");
    (new QVBoxLayout(group))->addWidget(StaticTextEntrada);
    frame.layout->addWidget(group);
    EditValorMax->setObjectName("EditValorMax");
    // Four characters may be typed; what the program sets is not cut.
    EditValorMax->setValidator(new QRegularExpressionValidator(QRegularExpression(".{0,4}"), EditValorMax));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Valor máximo (A)"), EditValorMax);
    frame.layout->addLayout(form);
    const DialogButtons buttons = addItemDialogButtons(this, frame.layout, "ButtonAceptar", "ButtonCancelar");
    EnterMovesFocus::install(EditValorMax, buttons.accept);
    EditValorMax->installEventFilter(this);
    connect(StaticTextEntrada, &ClickLabel::clicked, this, &TFormMedicion::StaticTextEntradaClick);
}

std::optional<MeasurementValues> TFormMedicion::ask(const std::string& key, const MeasurementValues& current) {
    working_ = current;
    title_->setText(toQ("Configuración de la medida " + key));
    StaticTextEntrada->setText(toQ(working_.input));
    EditValorMax->setText(toQ(current.maximum));
    // Whether the maximum can be typed depends only on the input text, so it is recomputed here
    // and again after every pick.
    EditValorMax->setEnabled(maximumIsTyped(working_.input));
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Input and code are already in working_ from picks, and only the maximum is read here. A
    // cancelled dialog therefore also drops any pick made in it.
    working_.maximum = toStd(EditValorMax->text());
    return working_;
}

void TFormMedicion::StaticTextEntradaClick() {
    // The picker returns nothing on cancel; working_ then keeps its input and code, but the
    // refresh below still runs.
    if (const auto picked = picker_.ask(working_.input, 3)) {
        working_.input = picked->text;
        working_.code = picked->code;
    }
    StaticTextEntrada->setText(toQ(working_.input));
    // maximumAfterPick gets both the chosen input and the text currently in the field, so what the
    // field shows can depend on both.
    EditValorMax->setText(toQ(maximumAfterPick(doc_, working_.input, toStd(EditValorMax->text()))));
    EditValorMax->setEnabled(maximumIsTyped(working_.input));
}

// Returns true when the field is disabled or its text passes checkMeasurementMaximum. Otherwise it
// shows the check's message, if there is one, and puts focus back on the field.
bool TFormMedicion::EditValorMaxExit() {
    if (!EditValorMax->isEnabled()) return true;
    const FieldResult result = checkMeasurementMaximum(toStd(EditValorMax->text()));
    if (result.accepted) return true;
    if (result.message) messages_.show(*result.message);
    EditValorMax->setFocus(Qt::OtherFocusReason);
    return false;
}

void TFormMedicion::accept() {
    if (EditValorMaxExit()) QDialog::accept();
}

// The focus-out check's result is ignored and the event is never consumed; it always goes on to
// QDialog's filter. A refusal shows only as the message and the focus moved back.
bool TFormMedicion::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == EditValorMax &&
        leavesForAnotherControl(static_cast<QFocusEvent*>(event), EditValorMax, findChild<QWidget*>("ButtonCancelar")))
        EditValorMaxExit();
    return QDialog::eventFilter(watched, event);
}

} // namespace dorva::ui
