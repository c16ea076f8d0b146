/*
 * Asks for the location string of a new configuration, with an explanation above one edit box. The
 * edit's validator refuses text that the core location rule rejects. ask() returns the text only
 * when the dialog is accepted. Nothing clears the edit, so the next call starts with the last
 * text.
 */
#include "ui/document/TFormLocation.h"

#include "core/logic/fields/DisplayText.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FieldRuleValidator.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dorva::ui {

TFormLocation::TFormLocation(QWidget* parent) : QDialog(parent), edit_(new QLineEdit) {
    setObjectName("TFormLocation");
    setHelpTopic(this, 5700);
    setWindowTitle("Location String");
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(QStringLiteral("Este cuadro de diálogo permite ingresar\n"
                                                  "una cadena de caracteres que se utilizará\n"
                                                  "posteriormente para identificar al equipo\n"
                                                  "dentro de la red de datos.\n"
                                                  "Si lo desea, puede ingresar este dato\n"
                                                  "mas tarde desde la sección \n"
                                                  "Entradas/Salidas Remotas->Datos del Nodo"));
    layout->addWidget(explanation);
    auto* group = new QGroupBox("Location String");
    auto* groupLayout = new QVBoxLayout(group);
    edit_->setObjectName("EditLocationString");
    // Typing stops where the core's location rule would refuse the text, the rule the command line
    // tool applies too.
    edit_->setValidator(new FieldRuleValidator(checkLocation, edit_));
    groupLayout->addWidget(edit_);
    layout->addWidget(group);
    addDialogButtons(this, layout, "&Cancelar");
    makeFixedDialog(this);
}

std::optional<std::string> TFormLocation::ask() {
    // The focus is set before exec() so typing goes straight into the edit.
    edit_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Accepting an empty box gives an empty string rather than nothing, so fillNew sets the
    // location to empty text.
    return toStd(edit_->text());
}

} // namespace dorva::ui
