#pragma once
// What every item dialog of the tables shares: a fixed dialog kept on top with its caption and help
// topic, a raised title panel at the top, and Aceptar and Cancelar at the bottom.

#include "ui/platform/DialogButtons.h"

#include <QString>

class QDialog;
class QLabel;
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

} // namespace dorva::ui
