#pragma once
// The command picker: the remote inputs of type command.
//
// Keys: Enter in the list moves to Aceptar; Aceptar (or Enter on it) ends with the choice; Escape and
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

class TFormSeleccionMandos : public QDialog {
    Q_OBJECT
public:
    TFormSeleccionMandos(const Workspace& workspace, QWidget* parent = nullptr);

    // On Aceptar the chosen command with one blank and its command code; a refused or empty choice
    // gives an empty text and the empty command code. Nothing when left by Escape or the close box.
    std::optional<PickedValue> ask(const std::string& text);

private:
    const Workspace& workspace_;
    PickListPanel* panel_;
};

} // namespace dorva::ui
