#pragma once
// The messages one reading of a file gave, in one window: how many, each with its line, a copy to
// the clipboard and "&Aceptar". A damaged file may give a message a line; one window, not one box
// each, keeps the program usable.

#include "ui/platform/MessageService.h"

#include <QDialog>
#include <QString>

class QLabel;
class QTableWidget;

namespace dorva::ui {

class TDlgMensajesLectura : public QDialog {
    Q_OBJECT
public:
    explicit TDlgMensajesLectura(const ReadingMessages& messages, QWidget* parent = nullptr);

    // The count line, then one line per message kept ("Línea N: text"), as the copy takes them.
    static QString listText(const ReadingMessages& messages);

    QLabel* LabelCantidad;
    QTableWidget* ListaMensajes;

private:
    void ButtonCopiarClick();

    QString text_;
};

} // namespace dorva::ui
