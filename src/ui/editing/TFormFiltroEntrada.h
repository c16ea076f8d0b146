#pragma once
// Filter time and description of one digital input.

#include "core/variant/Variant.h"

#include <QDialog>

#include <optional>
#include <string>
#include <utility>

class QLabel;
class QLineEdit;

namespace dorva::ui {

class MessageService;
class RuledField;

class TFormFiltroEntrada : public QDialog {
    Q_OBJECT
public:
    TFormFiltroEntrada(const Variant& variant, MessageService& messages, QWidget* parent = nullptr);
    // Filter text and alias on Aceptar; nothing on Cancelar, Escape or closing.
    std::optional<std::pair<std::string, std::string>> ask(const std::string& identifier, const std::string& filter,
                                                           const std::string& alias);
    void accept() override;

private:
    QLabel* title_;
    QLineEdit* filter_;
    QLineEdit* alias_;
    RuledField* rule_;
};

} // namespace dorva::ui
