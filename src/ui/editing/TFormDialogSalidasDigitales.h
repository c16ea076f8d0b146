#pragma once
// Equation and default value ("Abierto" or "Cerrado") of one digital output.

#include "core/logic/PickerResults.h"

#include <QDialog>

#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QLabel;

namespace dorva::ui {

class MessageService;
class TFormEditorEcuaciones;

class TFormDialogSalidasDigitales : public QDialog {
    Q_OBJECT
public:
    TFormDialogSalidasDigitales(TFormEditorEcuaciones& editor, MessageService& messages, QWidget* parent = nullptr);
    // Equation and default value on Aceptar; nothing on Cancelar, Escape or closing.
    std::optional<std::pair<PickedValue, std::string>> ask(const std::string& identifier, int equationNumber,
                                                           const PickedValue& equation,
                                                           const std::string& defaultValue);
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list's text is one of its items; otherwise the refusal is shown and the list keeps the focus.
    bool defaultValueAllowed();

    TFormEditorEcuaciones& editor_;
    MessageService& messages_;
    QLabel* title_;
    QLabel* equationLabel_;
    QComboBox* defaultValue_;
    int equationNumber_ = 0;
    PickedValue equation_;
};

} // namespace dorva::ui
