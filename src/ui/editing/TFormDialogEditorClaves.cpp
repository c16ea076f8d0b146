/*
 * Builds a fixed-size dialog for one user's key: a title panel showing the user's name and a
 * fixed-font key field with a RuledField that checks the text as display text of four characters.
 * ask unscrambles the given key into the field and returns key_ only when the dialog is accepted.
 * Button2Click first commits the rule, then scrambles the field's text into key_ and accepts. The
 * Cancelar button rejects the dialog without running the rule.
 */
#include "ui/editing/TFormDialogEditorClaves.h"

#include "core/document/KeyScrambling.h"
#include "core/logic/fields/DisplayText.h"
#include "ui/editing/RuledField.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {
namespace {

// Used both as the typing limit of the field and as the width the check holds the key to.
constexpr int kKeyWidth = 4;

} // namespace

TFormDialogEditorClaves::TFormDialogEditorClaves(MessageService& messages, QWidget* parent)
    : QDialog(parent), PanelTituloDialogo(new QLabel(this)), EditClave(new QLineEdit(this)) {
    setObjectName("TFormDialogEditorClaves");
    setWindowTitle("Editor de Claves");
    setHelpTopic(this, 9800);
    auto* layout = new QVBoxLayout(this);
    PanelTituloDialogo->setObjectName("PanelTituloDialogo");
    PanelTituloDialogo->setFrameShape(QFrame::Panel);
    PanelTituloDialogo->setFrameShadow(QFrame::Raised);
    PanelTituloDialogo->setAlignment(Qt::AlignCenter);
    layout->addWidget(PanelTituloDialogo);

    auto* keyRow = new QHBoxLayout;
    auto* caption = new QLabel("Clave :", this);
    EditClave->setObjectName("EditClave");
    EditClave->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    caption->setBuddy(EditClave);
    keyRow->addWidget(caption);
    keyRow->addWidget(EditClave);
    layout->addLayout(keyRow);
    // Text keys ignore the separator passed here; this constructor gives no accept callback, so
    // the key is taken only in Button2Click.
    keyRule_ = new RuledField(
        EditClave, kKeyWidth, RuledField::Keys::Text, '.', messages,
        [](const std::string& text) { return checkDisplayText(text, kKeyWidth); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* accept = new QPushButton("&Aceptar", this);
    accept->setObjectName("Button2");
    accept->setDefault(true);
    // A click leaves the focus in the key field, so Aceptar runs its rule once, not a second time
    // after the focus-out the click would cause.
    accept->setFocusPolicy(Qt::TabFocus);
    auto* cancel = new QPushButton("&Cancelar", this);
    cancel->setObjectName("Button3");
    // A click on Cancelar does not take the focus either, so the key field gets no focus-out and
    // its rule does not run before the rejection.
    cancel->setFocusPolicy(Qt::TabFocus);
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    keyRule_->setCancelButton(cancel);
    connect(accept, &QPushButton::clicked, this, &TFormDialogEditorClaves::Button2Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    makeFixedDialog(this);
}

std::optional<std::string> TFormDialogEditorClaves::ask(const QString& userName, const std::string& scrambledKey) {
    key_ = scrambledKey;
    PanelTituloDialogo->setText(userName);
    EditClave->setText(toQ(unscramble(scrambledKey)));
    // Does directly what the rule does when the user enters a Text field: the trailing blanks are
    // trimmed and the whole key is selected.
    EditClave->setFocus(Qt::OtherFocusReason);
    EditClave->setText(toQ(displayTextForEditing(toStd(EditClave->text()))));
    EditClave->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // key_ still holds the scrambled key passed in unless Button2Click replaced it.
    return key_;
}

void TFormDialogEditorClaves::Button2Click() {
    // On a refusal the rule has already shown its message and put the focus back, and the dialog
    // stays open.
    if (!keyRule_->commit()) return;
    key_ = scramble(toStd(EditClave->text()));
    accept();
}

} // namespace dorva::ui
