/*
 * A SignalTextDialog for the message rows, given their text width and Variant::messageEquation for
 * their equation numbers.
 */
#include "ui/editing/TFormMensajes.h"

#include "core/document/ConfigDocument.h"

namespace dorva::ui {

TFormMensajes::TFormMensajes(const Variant& variant, MessageService& messages, TFormEditorEcuaciones& editor,
                             QWidget* parent)
    : SignalTextDialog("TFormMensajes", "Mensajes", 6900, kMessageTextWidth, &Variant::messageEquation, variant,
                       messages, editor, parent) {}

} // namespace dorva::ui
