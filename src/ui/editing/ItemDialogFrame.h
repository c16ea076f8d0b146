#pragma once
// What every item dialog of the tables shares: a fixed dialog kept on top with its caption and help
// topic, a raised title panel at the top, and Aceptar and Cancelar at the bottom.

#include "ui/platform/DialogButtons.h"

#include <QString>

class QDialog;
class QFocusEvent;
class QLabel;
class QWidget;
class QVBoxLayout;

namespace dorva::ui {

struct ItemDialogFrame {
    QVBoxLayout* layout; // controls go between the title and the buttons
    QLabel* title;
};

ItemDialogFrame makeItemDialogFrame(QDialog* dialog, const QString& name, const QString& caption, int helpTopic,
                                    const QString& titleName);
// The button row, named as the dialog names its buttons.
DialogButtons addItemDialogButtons(QDialog* dialog, QVBoxLayout* layout, const QString& acceptName,
                                   const QString& cancelName);

// Whether a field's focus-out is the user leaving it for another control, which runs the field's
// rule: not another window taking the focus (a message box, the dialog closing), nor the dialog's
// Cancelar, which leaves without taking anything.
bool leavesForAnotherControl(const QFocusEvent* event, const QWidget* field, const QWidget* cancel);

} // namespace dorva::ui
