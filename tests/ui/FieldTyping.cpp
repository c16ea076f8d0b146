#include "FieldTyping.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {

void reveal(QWidget* widget) {
    for (QWidget* w = widget; w->parentWidget(); w = w->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) stack->setCurrentWidget(w);
        w->show();
    }
    QWidget* window = widget->window();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void typeInto(QLineEdit* field, const QString& text) {
    reveal(field);
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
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
