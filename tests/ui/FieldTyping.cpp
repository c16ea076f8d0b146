/*
 * Drives widgets with the same key and focus events a user produces. reveal brings a widget's
 * stacked pages, window and scroll position to the front. focusIn retries the focus until it
 * holds. typeInto chains these to replace a field's text by typed keys, and leaveField moves on
 * with Tab.
 */
#include "FieldTyping.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Characters below 128 go through keyClicks, which maps them to keys; the others have no
        // key code, so a KeyPress that carries only the text is sent straight to the widget.
        if (c.unicode() < 128) {
            QTest::keyClicks(widget, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

bool focusIn(QWidget* widget, Qt::FocusReason reason) {
    return QTest::qWaitFor([widget, reason] {
        QWidget* window = widget->window();
        // Activation is asked for again on every poll, so a window that lost it in the meantime is
        // reactivated before the focus is set.
        if (QApplication::activeWindow() != window) window->activateWindow();
        widget->setFocus(reason);
        return widget->hasFocus();
    });
}

void reveal(QWidget* widget) {
    for (QWidget* w = widget; w->parentWidget(); w = w->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) stack->setCurrentWidget(w);
        w->show();
    }
    QWidget* window = widget->window();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    // Pages scroll: mouse events reach only what the scroll area shows.
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(widget);
}

void typeInto(QLineEdit* field, const QString& text) {
    reveal(field);
    EXPECT_TRUE(focusIn(field, Qt::TabFocusReason));
    QApplication::processEvents();
    // Selecting all and pressing Delete empties the field through its own editing, so the typed
    // text replaces the old value instead of adding to it.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

void leaveField(QLineEdit* field) {
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
}

void typeAndLeave(QLineEdit* field, const QString& text) {
    typeInto(field, text);
    leaveField(field);
}

} // namespace dorva::ui::test
