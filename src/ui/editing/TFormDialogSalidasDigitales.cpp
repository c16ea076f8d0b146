/*
 * Builds a fixed-size dialog for one digital output: a title, a clickable equation label that
 * opens the equation editor, and an editable list of default values with two items. ask loads the
 * identifier, equation and default value, runs the dialog modally and, when it is accepted,
 * returns the equation and the list's text. defaultValueAllowed requires that text to match an
 * item exactly; it runs when the list loses the focus to another control and on accept, which
 * closes only if the check passes. The event filter on the list and on its edit also turns a
 * double click into a step to the next item.
 */
#include "ui/editing/TFormDialogSalidasDigitales.h"

#include "ui/editing/ClickFilter.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {

TFormDialogSalidasDigitales::TFormDialogSalidasDigitales(TFormEditorEcuaciones& editor, MessageService& messages,
                                                         QWidget* parent)
    : QDialog(parent), editor_(editor), messages_(messages), title_(new QLabel), equationLabel_(new QLabel),
      defaultValue_(new QComboBox) {
    setObjectName("TFormDialogSalidasDigitales");
    setWindowTitle("Salidas Digitales");
    setHelpTopic(this, 4000);
    auto* layout = new QVBoxLayout(this);
    title_->setObjectName("PanelTitulo");
    title_->setFrameShape(QFrame::Panel);
    layout->addWidget(title_);
    equationLabel_->setObjectName("StaticTextEcuacion");
    equationLabel_->setFrameShape(QFrame::Panel);
    layout->addWidget(equationLabel_);
    auto* group = new QGroupBox("Valor por defecto");
    auto* groupLayout = new QVBoxLayout(group);
    defaultValue_->setObjectName("ComboBoxValDef");
    defaultValue_->setEditable(true);
    // Typing never adds an item, so the check in defaultValueAllowed compares only against the two
    // items set here.
    defaultValue_->setInsertPolicy(QComboBox::NoInsert);
    defaultValue_->addItems({"Abierto", "Cerrado"});
    groupLayout->addWidget(defaultValue_);
    layout->addWidget(group);
    const DialogButtons buttons = addDialogButtons(this, layout, "&Cancelar");
    buttons.accept->setObjectName("Button2");
    buttons.cancel->setObjectName("Button3");

    // The list keeps the focus and hands its keys and focus changes to its edit without filters;
    // the mouse reaches the edit itself.
    EnterMovesFocus::install(defaultValue_);
    defaultValue_->installEventFilter(this);
    defaultValue_->lineEdit()->installEventFilter(this);
    // A click on the equation label asks the editor with this output's equation number; only an
    // accepted pick replaces equation_ and the label, a cancel leaves both as they were.
    new ClickFilter(equationLabel_, [this] {
        if (auto picked = editor_.ask(equationNumber_, equation_.text)) {
            equation_ = *picked;
            equationLabel_->setText(toQ(equation_.text));
        }
    });
    makeFixedDialog(this);
}

bool TFormDialogSalidasDigitales::defaultValueAllowed() {
    // An empty or partial text, such as "Abier", matches no item and is refused.
    if (defaultValue_->findText(defaultValue_->currentText(), Qt::MatchExactly) >= 0) return true;
    messages_.show({"Valor no permitido", kTitleWarning, MessageIcon::Information});
    defaultValue_->setFocus();
    return false;
}

bool TFormDialogSalidasDigitales::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched == defaultValue_->lineEdit()) {
        // A double click steps to the next item, after the last to the first.
        defaultValue_->setCurrentIndex((defaultValue_->currentIndex() + 1) % defaultValue_->count());
        return true;
    }
    if (event->type() == QEvent::FocusOut && watched == defaultValue_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing the focus to another window or to the list's own popup is not leaving for another
        // control, so the check does not run then.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) defaultValueAllowed();
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<std::pair<PickedValue, std::string>>
TFormDialogSalidasDigitales::ask(const std::string& identifier, int equationNumber, const PickedValue& equation,
                                 const std::string& defaultValue) {
    title_->setText(QStringLiteral("Salida ") + toQ(identifier));
    equationNumber_ = equationNumber;
    equation_ = equation;
    equationLabel_->setText(toQ(equation.text));
    // A stored value missing from the list gives -1, which clears the selection; setEditText still
    // shows the value, and Aceptar refuses it until it is changed.
    const int item = defaultValue_->findText(toQ(defaultValue), Qt::MatchExactly);
    defaultValue_->setCurrentIndex(item);
    defaultValue_->setEditText(toQ(defaultValue));
    findChild<QPushButton*>("Button2")->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // For an editable list, currentText is the text of its edit.
    return std::pair{equation_, toStd(defaultValue_->currentText())};
}

void TFormDialogSalidasDigitales::accept() {
    // A refused value keeps the dialog open with the focus on the list.
    if (defaultValueAllowed()) QDialog::accept();
}

} // namespace dorva::ui
