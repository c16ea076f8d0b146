#include "ui/document/TFormLocation.h"

#include "core/document/ConfigDocument.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/PrintableValidator.h"
#include "ui/platform/QtText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dorva::ui {

TFormLocation::TFormLocation(QWidget* parent) : QDialog(parent), edit_(new QLineEdit) {
    setObjectName("TFormLocation");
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
    edit_->setMaxLength(kLocationWidth);
    // The unit shows the location on its display: printable 7-bit characters only.
    edit_->setValidator(new PrintableValidator(edit_));
    groupLayout->addWidget(edit_);
    layout->addWidget(group);
    addDialogButtons(this, layout, "&Cancelar");
}

std::optional<std::string> TFormLocation::ask() {
    edit_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return toStd(edit_->text());
}

} // namespace dorva::ui
