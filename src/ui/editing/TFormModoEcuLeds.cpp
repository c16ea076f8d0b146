/*
 * Edits one LED row: its equation, through the shared equation editor, and its operating mode,
 * chosen from the variant's LED modes. ask stores the row position and a copy of the current
 * values, fills the label and the mode list, and returns the values on acceptance. A click on the
 * equation label opens the editor on the variant's equation number for this LED. The mode text
 * must match a list item; this is checked when focus leaves the list and again in accept. A double
 * click toggles the mode.
 */
#include "ui/editing/TFormModoEcuLeds.h"

#include "core/editing/ItemRules.h"
#include "ui/editing/ClickLabel.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/editing/ItemDialogFrame.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace dorva::ui {

TFormModoEcuLeds::TFormModoEcuLeds(const Variant& variant, MessageService& messages, TFormEditorEcuaciones& editor,
                                   QWidget* parent)
    : QDialog(parent), variant_(variant), messages_(messages), editor_(editor),
      StaticText1(new ClickLabel("StaticText1")), ComboBoxModo(new QComboBox) {
    const ItemDialogFrame frame =
        makeItemDialogFrame(this, "TFormModoEcuLeds", QStringLiteral("Leds: Ecuaciones y modo de operación"), 600,
                            "PanelTituloDialogoLeds");
    title_ = frame.title;
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ecuación"), StaticText1);
    ComboBoxModo->setObjectName("ComboBoxModo");
    // The list is editable but inserts nothing, so its text can differ from every item;
    // ComboBoxModoExit rejects such text.
    ComboBoxModo->setEditable(true);
    ComboBoxModo->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view mode : variant.ledModes)
        ComboBoxModo->addItem(toQ(mode));
    form->addRow(QStringLiteral("Modo de operación"), ComboBoxModo);
    frame.layout->addLayout(form);
    addItemDialogButtons(this, frame.layout, "Button2", "Button3");

    connect(StaticText1, &ClickLabel::clicked, this, &TFormModoEcuLeds::StaticText1Click);
    ComboBoxModo->installEventFilter(this);
    // The filter goes on the line edit too, because an editable combo box's line edit receives the
    // mouse events, including double clicks.
    ComboBoxModo->lineEdit()->installEventFilter(this);
    EnterMovesFocus::install(ComboBoxModo);
}

std::optional<LedValues> TFormModoEcuLeds::ask(int position, const LedValues& current) {
    position_ = position;
    values_ = current;
    // Positions are zero-based and the title shows position + 1, so row 0 reads as Led 1.
    title_->setText("Configuración del Led " + QString::number(position + 1));
    StaticText1->setText(toQ(values_.equation));
    // A mode not in the list gives index -1, and the edit text is then cleared instead of showing
    // whatever was typed before.
    ComboBoxModo->setCurrentIndex(ComboBoxModo->findText(toQ(current.mode)));
    if (ComboBoxModo->currentIndex() < 0) ComboBoxModo->setEditText({});
    ComboBoxModo->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    values_.mode = toStd(ComboBoxModo->currentText());
    return values_;
}

void TFormModoEcuLeds::StaticText1Click() {
    // editor_.ask returns nothing on cancel, so the old equation and code stay. The label is
    // refreshed either way.
    if (const auto picked = editor_.ask(variant_.ledEquation(position_), values_.equation)) {
        values_.equation = picked->text;
        values_.code = picked->code;
    }
    StaticText1->setText(toQ(values_.equation));
}

bool TFormModoEcuLeds::ComboBoxModoExit() {
    // findText with its default flags matches the whole text, case-sensitively. For example, a
    // mode typed in different case from its item fails.
    if (ComboBoxModo->findText(ComboBoxModo->currentText()) >= 0) return true;
    messages_.show(Message{"Valor no permitido", kTitleWarning, MessageIcon::Warning, MessageButtons::Ok});
    ComboBoxModo->setFocus(Qt::OtherFocusReason);
    return false;
}

void TFormModoEcuLeds::accept() {
    if (ComboBoxModoExit()) QDialog::accept();
}

bool TFormModoEcuLeds::eventFilter(QObject* watched, QEvent* event) {
    // Any double click reaching this filter, on the list or its line edit, sets the index to
    // toggledLedMode of the current one. The event is consumed, so the widgets' own double-click
    // handling does not run.
    if (event->type() == QEvent::MouseButtonDblClick) {
        ComboBoxModo->setCurrentIndex(toggledLedMode(ComboBoxModo->findText(ComboBoxModo->currentText())));
        return true;
    }
    // Only focus leaving the combo box itself triggers the check; the result is ignored and the
    // event is passed on.
    if (event->type() == QEvent::FocusOut && watched == ComboBoxModo &&
        leavesForAnotherControl(static_cast<QFocusEvent*>(event), ComboBoxModo, findChild<QWidget*>("Button3")))
        ComboBoxModoExit();
    return QDialog::eventFilter(watched, event);
}

} // namespace dorva::ui
