#pragma once
// Shows one user's key in plain for editing. It receives and returns the key scrambled, so the
// plain key lives only in its field while it is open.

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace dorva::ui {

class MessageService;
class RuledField;

class TFormDialogEditorClaves : public QDialog {
    Q_OBJECT
public:
    explicit TFormDialogEditorClaves(MessageService& messages, QWidget* parent = nullptr);

    // The new key, scrambled, when the dialog ends with Aceptar.
    std::optional<std::string> ask(const QString& userName, const std::string& scrambledKey);

    QLineEdit* keyField() const { return EditClave; }

private:
    void Button2Click();

    QLabel* PanelTituloDialogo;
    QLineEdit* EditClave;
    RuledField* keyRule_;
    std::string key_;
};

} // namespace dorva::ui
