#pragma once
// A record row: triggered either by its equation on the chosen edge or by a command, never both,
// with the text the unit stores with it.

#include "core/variant/Variant.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;

namespace dorva::ui {

class ClickLabel;
class DisplayTextEdit;
class MessageService;
class TFormEditorEcuaciones;
class TFormSeleccionMandos;

struct RecordValues {
    std::string equation, code, command, commandCode, text;
    std::string edgeText; // what the edge list shows; empty while a command is set
    int edgeIndex = 0;    // -1 for a typed edge none of the list's
    bool operator==(const RecordValues&) const = default;
};

class TFormRegistros : public QDialog {
    Q_OBJECT
public:
    TFormRegistros(const Variant& variant, MessageService& messages, TFormEditorEcuaciones& editor,
                   TFormSeleccionMandos& commands, QWidget* parent = nullptr);

    std::optional<RecordValues> ask(int position, const std::string& key, const RecordValues& current);

public slots:
    void accept() override;

private:
    void StaticTextEcuacionClick();
    void StaticTextMandoClick();
    // With an equation no command can be chosen, and with a command no equation or edge.
    void showCommandAllowed();
    void showEquationAllowed();

    const Variant& variant_;
    TFormEditorEcuaciones& editor_;
    TFormSeleccionMandos& commands_;
    QLabel* title_;
    QGroupBox* GroupBoxEcuacion;
    QGroupBox* GroupBoxMando;
    QGroupBox* GroupBoxFlanco;
    ClickLabel* StaticTextEcuacion;
    ClickLabel* StaticTextMando;
    DisplayTextEdit* EditTexto;
    QComboBox* ComboBoxFlanco;
    int position_ = 0;
    RecordValues values_;
};

} // namespace dorva::ui
