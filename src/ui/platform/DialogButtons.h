#pragma once
// The button row most dialogs end with: "&Aceptar" (default, accepts) and "&Cancelar" (rejects).

class QBoxLayout;
class QDialog;
class QPushButton;
class QString;

namespace dorva::ui {

struct DialogButtons {
    QPushButton* accept;
    QPushButton* cancel; // null when the dialog has none
};

// Adds the row to `layout`; `cancelCaption` empty: no cancel button. The dialog, whose title is set
// by then, becomes at least wide enough for it.
DialogButtons addDialogButtons(QDialog* dialog, QBoxLayout* layout, const QString& cancelCaption);
// Makes the dialog at least wide enough for the title it holds now.
void fitWidthToTitle(QDialog* dialog);

} // namespace dorva::ui
