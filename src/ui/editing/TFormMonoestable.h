#pragma once
// The time of one monostable power output, in milliseconds, held to whole ticks the unit keeps.

#include "core/variant/Variant.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace dorva::ui {

class MessageService;
class RuledField;

class TFormMonoestable : public QDialog {
    Q_OBJECT
public:
    TFormMonoestable(const Variant& variant, MessageService& messages, QWidget* parent = nullptr);
    // The accepted time text on Aceptar; nothing on Cancelar, Escape or closing.
    std::optional<std::string> ask(const std::string& identifier, const std::string& time);
    void accept() override;

private:
    QLabel* title_;
    QLineEdit* time_;
    RuledField* rule_;
};

} // namespace dorva::ui
