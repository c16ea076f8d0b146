#pragma once
// Equation and command of one power output: each label opens its editor when clicked.

#include "core/logic/PickerResults.h"

#include <QDialog>

#include <optional>
#include <string>
#include <utility>

class QLabel;

namespace dorva::ui {

class TFormEditorEcuaciones;
class TFormSeleccionMandos;

class TFormSalPotEcuMan : public QDialog {
    Q_OBJECT
public:
    TFormSalPotEcuMan(TFormEditorEcuaciones& editor, TFormSeleccionMandos& commands, QWidget* parent = nullptr);
    // Equation and command on Aceptar; nothing on Cancelar, Escape or closing.
    std::optional<std::pair<PickedValue, PickedValue>> ask(const std::string& identifier, int equationNumber,
                                                           const PickedValue& equation, const PickedValue& command);

private:
    TFormEditorEcuaciones& editor_;
    TFormSeleccionMandos& commands_;
    QLabel* title_;
    QLabel* equationLabel_;
    QLabel* commandLabel_;
    int equationNumber_ = 0;
    PickedValue equation_, command_;
};

} // namespace dorva::ui
