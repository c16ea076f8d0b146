/*
 * Builds a fixed-size dialog with a title panel and a single alias field; ask fills both, runs the
 * dialog modally and returns the field's text only when the dialog is accepted.
 */
#include "ui/editing/TDlgEdicionAlias.h"

#include "ui/editing/EnterMovesFocus.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {

TDlgEdicionAlias::TDlgEdicionAlias(QWidget* parent) : QDialog(parent), title_(new QLabel), alias_(new QLineEdit) {
    setObjectName("TDlgEdicionAlias");
    setWindowTitle(QStringLiteral("Edición de Alias"));
    setHelpTopic(this, 11300);
    auto* layout = new QVBoxLayout(this);
    title_->setObjectName("PanelTitulo");
    title_->setFrameShape(QFrame::Panel);
    layout->addWidget(title_);
    auto* group = new QGroupBox("Alias");
    auto* row = new QHBoxLayout(group);
    alias_->setObjectName("EditAlias");
    row->addWidget(alias_);
    layout->addWidget(group);
    // The buttons are renamed Button2 and Button3 so that ask can find the accept button by its
    // name.
    const DialogButtons buttons = addDialogButtons(this, layout, "&Cancelar");
    buttons.accept->setObjectName("Button2");
    buttons.cancel->setObjectName("Button3");
    EnterMovesFocus::install(alias_);
    makeFixedDialog(this);
}

std::optional<std::string> TDlgEdicionAlias::ask(const std::string& title, const std::string& alias) {
    title_->setText(toQ(title));
    alias_->setText(toQ(alias));
    // The first focus goes to the accept button, not to the alias field.
    findChild<QPushButton*>("Button2")->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Whatever the field holds is returned as typed; this dialog runs no check on it.
    return toStd(alias_->text());
}

} // namespace dorva::ui
