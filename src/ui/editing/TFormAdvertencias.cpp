/*
 * Sets up the signal text dialog for warnings: its own name, caption, help topic 6400, the warning
 * text width and the variant's warning equation numbers.
 */
#include "ui/editing/TFormAdvertencias.h"

#include "core/document/ConfigDocument.h"

namespace dorva::ui {

TFormAdvertencias::TFormAdvertencias(const Variant& variant, MessageService& messages, TFormEditorEcuaciones& editor,
                                     QWidget* parent)
    : SignalTextDialog("TFormAdvertencias", "Advertencias", 6400, kWarningTextWidth, &Variant::warningEquation, variant,
                       messages, editor, parent) {}

} // namespace dorva::ui
