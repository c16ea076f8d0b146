#pragma once
// The message rows: texts of 14 characters, equation numbers of the messages.

#include "ui/editing/SignalTextDialog.h"

namespace dorva::ui {

class TFormMensajes : public SignalTextDialog {
    Q_OBJECT
public:
    TFormMensajes(const Variant& variant, MessageService& messages, TFormEditorEcuaciones& editor,
                  QWidget* parent = nullptr);
};

} // namespace dorva::ui
