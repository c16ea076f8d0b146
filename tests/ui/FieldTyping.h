#pragma once
// Typing into the windows as a user does: the page of a widget brought to the front, the focus in a
// field, keys typed, Tab to leave.

#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

namespace dorva::ui::test {

// Types `text` key by key, characters without a key of their own (as "ñ") too.
void typeText(QWidget* widget, const QString& text);
// Gives `widget` the focus and waits until it holds it. A window that was active can still lose its
// turn to a late activation of another (the platform delivers activations on its own time); it is
// then asked to be active again.
bool focusIn(QWidget* widget, Qt::FocusReason reason = Qt::OtherFocusReason);
// Makes every stacked page and tab that holds `widget` the current one.
void reveal(QWidget* widget);
// Gives the field the focus, selects its text, types `text` over it; the focus stays.
void typeInto(QLineEdit* field, const QString& text);
// Types `text` over the field's text and leaves the field with Tab.
void typeAndLeave(QLineEdit* field, const QString& text);
// Leaves the field that has the focus with Tab and lets the focus settle.
void leaveField(QLineEdit* field);

} // namespace dorva::ui::test
