#pragma once
// A warning or message row: its equation, edited in the equation editor, and the text the unit
// shows, held at the full width of the display. TFormAdvertencias and TFormMensajes are this
// dialog with their own caption, width and equation numbers.

#include "core/variant/Variant.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;

namespace dorva::ui {

class ClickLabel;
class DisplayTextEdit;
class MessageService;
class TFormEditorEcuaciones;

struct SignalTextValues {
    std::string equation, code, text;
    bool operator==(const SignalTextValues&) const = default;
};

class SignalTextDialog : public QDialog {
    Q_OBJECT
public:
    // The row at `position` with identifier `key`; on Aceptar the equation, its code and the text
    // padded to the width.
    std::optional<SignalTextValues> ask(int position, const std::string& key, const SignalTextValues& current);

public slots:
    void accept() override;

protected:
    SignalTextDialog(const QString& name, const QString& caption, int helpTopic, int width,
                     int (Variant::*equationOf)(int) const, const Variant& variant, MessageService& messages,
                     TFormEditorEcuaciones& editor, QWidget* parent);

private:
    void StaticText1Click();

    const Variant& variant_;
    int (Variant::*equationOf_)(int) const;
    TFormEditorEcuaciones& editor_;
    QLabel* title_;
    ClickLabel* StaticText1;
    DisplayTextEdit* EditTexto;
    int position_ = 0;
    SignalTextValues values_;
};

} // namespace dorva::ui
