#pragma once
// The type of a remote output: "", "Nivel", "Analogica" or "Mando".

#include <QDialog>

#include <string>

class QComboBox;

namespace dorva::ui {

class TFormDialogTipoVariableRemota : public QDialog {
    Q_OBJECT
public:
    explicit TFormDialogTipoVariableRemota(QWidget* parent = nullptr);
    // The type chosen on Aceptar; the current one when the window is closed or Escape pressed.
    // Enter in the list moves the focus to Aceptar.
    std::string ask(const std::string& identifier, const std::string& type);

private:
    QComboBox* types_;
};

} // namespace dorva::ui
