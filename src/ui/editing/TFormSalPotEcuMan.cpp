/*
 * Edits the equation and command of one power output. ask copies the identifier, equation number
 * and both current values into members and labels, then runs the dialog modally. Clicking a label
 * opens the equation editor or the command picker, and only a returned pick replaces that member
 * and its label text. On Aceptar the members are returned as a pair, including any picks made;
 * otherwise nothing is returned, and the next ask overwrites the members anyway.
 */
#include "ui/editing/TFormSalPotEcuMan.h"

#include "ui/editing/ClickFilter.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormSeleccionMandos.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {

TFormSalPotEcuMan::TFormSalPotEcuMan(TFormEditorEcuaciones& editor, TFormSeleccionMandos& commands, QWidget* parent)
    : QDialog(parent), editor_(editor), commands_(commands), title_(new QLabel), equationLabel_(new QLabel),
      commandLabel_(new QLabel) {
    setObjectName("TFormSalPotEcuMan");
    setWindowTitle(QStringLiteral("Salidas de potencia: Ecuaciones y Mandos"));
    setHelpTopic(this, 2400);
    auto* layout = new QVBoxLayout(this);
    title_->setObjectName("PanelTitulo");
    title_->setFrameShape(QFrame::Panel);
    layout->addWidget(title_);
    auto* form = new QFormLayout;
    equationLabel_->setObjectName("StaticTextEcuacion");
    commandLabel_->setObjectName("StaticTextMando");
    for (QLabel* label : {equationLabel_, commandLabel_}) label->setFrameShape(QFrame::Panel);
    form->addRow(QStringLiteral("Ecuación"), equationLabel_);
    form->addRow("Mando", commandLabel_);
    layout->addLayout(form);
    addDialogButtons(this, layout, "&Cancelar");

    // The editor is opened with the number and text that ask stored; when it returns nothing,
    // equation_ and the label keep their values.
    new ClickFilter(equationLabel_, [this] {
        if (auto picked = editor_.ask(equationNumber_, equation_.text)) {
            equation_ = *picked;
            equationLabel_->setText(toQ(equation_.text));
        }
    });
    // The command picker gets the current command text so it can start from it; a refused pick
    // changes nothing here.
    new ClickFilter(commandLabel_, [this] {
        if (auto picked = commands_.ask(command_.text)) {
            command_ = *picked;
            commandLabel_->setText(toQ(command_.text));
        }
    });
    makeFixedDialog(this);
}

std::optional<std::pair<PickedValue, PickedValue>> TFormSalPotEcuMan::ask(const std::string& identifier,
                                                                          int equationNumber,
                                                                          const PickedValue& equation,
                                                                          const PickedValue& command) {
    title_->setText(QStringLiteral("Configuración de la salida ") + toQ(identifier));
    equationNumber_ = equationNumber;
    equation_ = equation;
    command_ = command;
    equationLabel_->setText(toQ(equation.text));
    commandLabel_->setText(toQ(command.text));
    // Aceptar takes the focus at each showing, so the first key press acts on it rather than on a
    // label.
    findChild<QPushButton*>("ButtonAceptar")->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return std::pair{equation_, command_};
}

} // namespace dorva::ui
