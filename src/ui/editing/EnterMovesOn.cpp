/*
 * An event filter that turns Return or Enter in a widget into a Tab, so the focus moves on and the
 * dialog's default button never receives the key.
 */
#include "ui/editing/EnterMovesOn.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace dorva::ui {

EnterMovesOn::EnterMovesOn(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

bool EnterMovesOn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // As Tab would: the next control in the focus chain.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // The synthetic Tab comes back through this filter and is let through; the Return
            // itself is swallowed.
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dorva::ui
