/*
 * Builds a dialog for one row's equation and display text: a clickable equation label that opens
 * the equation editor, and a DisplayTextEdit field of the width given. ask loads the row's values
 * into values_, runs the dialog modally and returns them only when it is accepted. An equation
 * picked in the editor replaces the equation and code in values_ at once, so a later Cancelar
 * leaves the caller with nothing. accept commits the text field first and closes only if that
 * commit succeeds.
 */
#include "ui/editing/SignalTextDialog.h"

#include "ui/editing/ClickLabel.h"
#include "ui/editing/DisplayTextEdit.h"
#include "ui/editing/ItemDialogFrame.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/platform/QtText.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace dorva::ui {

SignalTextDialog::SignalTextDialog(const QString& name, const QString& caption, int helpTopic, int width,
                                   int (Variant::*equationOf)(int) const, const Variant& variant,
                                   MessageService& messages, TFormEditorEcuaciones& editor, QWidget* parent)
    : QDialog(parent), variant_(variant), equationOf_(equationOf), editor_(editor),
      StaticText1(new ClickLabel("StaticText1")), EditTexto(new DisplayTextEdit("EditTexto", width, messages)) {
    // The frame supplies the title label and the layout; the label is kept so that ask can show
    // the row's key in it.
    const ItemDialogFrame frame = makeItemDialogFrame(this, name, caption, helpTopic, "PanelTituloDialogo");
    title_ = frame.title;
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ecuación"), StaticText1);
    form->addRow("Texto", EditTexto);
    frame.layout->addLayout(form);
    const DialogButtons buttons = addItemDialogButtons(this, frame.layout, "Button2", "Button3");
    EditTexto->setCancelButton(buttons.cancel);
    connect(StaticText1, &ClickLabel::clicked, this, &SignalTextDialog::StaticText1Click);
}

std::optional<SignalTextValues> SignalTextDialog::ask(int position, const std::string& key,
                                                      const SignalTextValues& current) {
    position_ = position;
    values_ = current;
    title_->setText(toQ(key));
    StaticText1->setText(toQ(values_.equation));
    EditTexto->setText(toQ(values_.text));
    // The first focus goes to the button that addItemDialogButtons named Button2, not to the text
    // field.
    findChild<QPushButton*>("Button2")->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // The text is read only after accept has committed it, so it is the text the field's check
    // left in the field.
    values_.text = toStd(EditTexto->text());
    return values_;
}

void SignalTextDialog::StaticText1Click() {
    // equationOf_ is the member the subclass chose, so the editor gets this row's equation number;
    // when the editor gives nothing back, values_ keeps the old equation and code.
    if (const auto picked = editor_.ask((variant_.*equationOf_)(position_), values_.equation)) {
        values_.equation = picked->text;
        values_.code = picked->code;
    }
    StaticText1->setText(toQ(values_.equation));
}

void SignalTextDialog::accept() {
    // Aceptar and the default button both come here: a refused text keeps the dialog open.
    if (EditTexto->commit()) QDialog::accept();
}

} // namespace dorva::ui
