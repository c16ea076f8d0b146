#pragma once
// A free description text: the alias of an analog input, the description of a remote input.

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace dorva::ui {

class TDlgEdicionAlias : public QDialog {
    Q_OBJECT
public:
    explicit TDlgEdicionAlias(QWidget* parent = nullptr);
    // The text on Aceptar, unchecked and of any length; nothing on Cancelar, Escape or closing.
    std::optional<std::string> ask(const std::string& title, const std::string& alias);

private:
    QLabel* title_;
    QLineEdit* alias_;
};

} // namespace dorva::ui
