#pragma once
// The analog input picker: remote analog inputs and the KNC-25 inputs, as the opener's mask offers.
//
// Keys: Enter in a list moves to Aceptar; Aceptar (or Enter on it) ends with the choice; Escape and
// the close box leave without one. There is no Cancel button.

#include "core/logic/PickerResults.h"

#include <QDialog>

#include <optional>
#include <string>

namespace dorva {
class Workspace;
}

namespace dorva::ui {

class PickListPanel;

class TFormSeleccEntradasAnalogicas : public QDialog {
    Q_OBJECT
public:
    TFormSeleccEntradasAnalogicas(const Workspace& workspace, QWidget* parent = nullptr);

    // Both lists offered. On Aceptar the chosen input and its analog input code; a refused or empty
    // choice gives an empty text and the empty input code. Nothing when left by Escape or the close box.
    std::optional<PickedValue> ask(const std::string& text);
    // `mask`: 1 remote analog inputs, 2 KNC-25 inputs.
    std::optional<PickedValue> ask(const std::string& text, int mask);

private:
    const Workspace& workspace_;
    PickListPanel* panel_;
};

} // namespace dorva::ui
