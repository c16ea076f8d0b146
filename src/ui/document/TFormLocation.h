#pragma once
// Asks for the node location when a new configuration is made; keeps its text for the next one.

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace dorva::ui {

class TFormLocation : public QDialog {
    Q_OBJECT
public:
    explicit TFormLocation(QWidget* parent = nullptr);
    // The typed text when accepted.
    std::optional<std::string> ask();

private:
    QLineEdit* edit_;
};

} // namespace dorva::ui
