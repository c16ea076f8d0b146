/*
 * An event filter that swallows Return and Enter in a field and moves the focus to a target, or
 * sends a Tab when there is no target. The filter is a child of the field.
 */
#include "ui/editing/EnterMovesFocus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace dorva::ui {

EnterMovesFocus::EnterMovesFocus(QWidget* field, QWidget* target) : QObject(field), field_(field), target_(target) {}

void EnterMovesFocus::install(QWidget* field, QWidget* target) {
    auto* filter = new EnterMovesFocus(field, target);
    field->installEventFilter(filter);
    // An editable combo box receives its keys through its own line edit, so that line edit is
    // watched as well.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // target_ is a QPointer, so it becomes null once the target is deleted, and Enter then
            // falls back to the Tab.
            if (target_) {
                target_->setFocus(Qt::TabFocusReason);
            } else {
                // As Tab would: the next control that takes the focus.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                // The Tab passes through this filter again and goes on, because only Return and
                // Enter are swallowed.
                QCoreApplication::sendEvent(watched, &tab);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dorva::ui
