/*
 * Shows a file's properties and a unit's properties as two groups of mouse-selectable text. The
 * constructor builds both groups once and keeps their labels. setInformation rewrites the two
 * texts from a SystemInformation, and showInformation fills them and then runs the dialog modally.
 */
#include "ui/document/TFormPropiedades.h"

#include "ui/platform/DialogButtons.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace dorva::ui {
namespace {

// Builds a captioned group holding one label, adds the group to `layout` and returns the label, so
// the caller keeps only the text it will fill.
QLabel* groupWithText(QVBoxLayout* layout, const QString& caption, const QString& name) {
    auto* group = new QGroupBox(caption);
    auto* groupLayout = new QVBoxLayout(group);
    auto* text = new QLabel;
    text->setObjectName(name);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    groupLayout->addWidget(text);
    layout->addWidget(group);
    return text;
}

} // namespace

TFormPropiedades::TFormPropiedades(QWidget* parent) : QDialog(parent) {
    setObjectName("TFormPropiedades");
    setHelpTopic(this, 13400);
    auto* layout = new QVBoxLayout(this);
    file_ = groupWithText(layout, "Propiedades del archivo", "LabelArchivo");
    unit_ = groupWithText(layout, "Propiedades del Equipo", "LabelEquipo");
    addDialogButtons(this, layout, {});
}

// Each field goes on its own line, in the order written here, and each line is a fixed caption
// followed by the value.
void TFormPropiedades::setInformation(const SystemInformation& info) {
    file_->setText(toQ("Nombre : " + info.fileName + "\nFecha : " + info.fecha + "\nHora : " + info.hora));
    unit_->setText(toQ("Nro de Serie : " + info.nroSerie + "\nLocation String : " + info.location +
                       "\nVersión Software : " + info.versionSoftware + "\nFecha Software : " + info.fechaSoftware));
}

// The texts are set before exec, so the dialog opens already filled and exec blocks until it is
// closed.
void TFormPropiedades::showInformation(const SystemInformation& info) {
    setInformation(info);
    exec();
}

} // namespace dorva::ui
