#pragma once
// The digital input picker: KNT-21 inputs, KNP-23 inputs, predefined inputs and remote level inputs,
// as many of the four lists as the opener's mask offers.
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

class TFormSeleccEntradasDigitales : public QDialog {
    Q_OBJECT
public:
    TFormSeleccEntradasDigitales(const Workspace& workspace, QWidget* parent = nullptr);

    // `mask`: 1 KNT-21 inputs, 2 KNP-23 inputs, 4 predefined inputs, 8 remote inputs. On Aceptar the
    // chosen input with one blank and its one-operand equation code; a refused or empty choice gives
    // an empty text and the empty equation code. Nothing when left by Escape or the close box.
    std::optional<PickedValue> ask(const std::string& text, int mask);

private:
    const Workspace& workspace_;
    PickListPanel* panel_;
};

} // namespace dorva::ui
