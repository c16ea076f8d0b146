#pragma once
// The warning rows: texts of 19 characters, equation numbers of the warnings.

#include "ui/editing/SignalTextDialog.h"

namespace dorva::ui {

class TFormAdvertencias : public SignalTextDialog {
    Q_OBJECT
public:
    TFormAdvertencias(const Variant& variant, MessageService& messages, TFormEditorEcuaciones& editor,
                      QWidget* parent = nullptr);
};

} // namespace dorva::ui
