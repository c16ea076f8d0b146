/*
 * Builds a fixed-size dialog with a list holding each entry of kRemoteTypes; ask selects the given
 * type and returns the list's text when the dialog is accepted, otherwise the type passed in.
 */
#include "ui/editing/TFormDialogTipoVariableRemota.h"

#include "core/editing/RemoteEdits.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace dorva::ui {

TFormDialogTipoVariableRemota::TFormDialogTipoVariableRemota(QWidget* parent) : QDialog(parent), types_(new QComboBox) {
    setObjectName("TFormDialogTipoVariableRemota");
    setWindowTitle("Tipo de Variable");
    setHelpTopic(this, 5800);
    auto* layout = new QVBoxLayout(this);
    types_->setObjectName("ComboBoxTipoVarRed");
    for (const char* type : kRemoteTypes) types_->addItem(toQ(type));
    layout->addWidget(types_);
    addDialogButtons(this, layout, QString());
    EnterMovesFocus::install(types_);
    makeFixedDialog(this);
}

std::string TFormDialogTipoVariableRemota::ask(const std::string& identifier, const std::string& type) {
    setWindowTitle(QStringLiteral("Tipo de la Variable: ") + toQ(identifier));
    // A type that is not in the list gives -1, and std::max turns that into the first item, so
    // accepting without a change returns the first item rather than the unknown type.
    types_->setCurrentIndex(std::max(0, types_->findText(toQ(type), Qt::MatchExactly)));
    types_->setFocus();
    if (exec() != QDialog::Accepted) return type;
    return toStd(types_->currentText());
}

} // namespace dorva::ui
