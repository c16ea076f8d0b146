/*
 * Guards a QLineEdit with a time rule. It is an event filter parented to the field, so it lives as
 * long as the field. When the field loses the focus, except to another window or a popup, commit
 * runs checkTimeField, writes the resulting text back and shows any message. A refusal puts the
 * focus back on the field. The text last accepted is remembered so commitUnlessAccepted can skip a
 * second run.
 */
#include "ui/editing/TimeFieldGuard.h"

#include "core/logic/fields/TimeField.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace dorva::ui {

TimeFieldGuard::TimeFieldGuard(QLineEdit* field, const Variant& variant, TickSpec timing, MessageService& messages)
    : QObject(field), field_(field), variant_(variant), timing_(timing), messages_(messages) {
    field->installEventFilter(this);
    EnterMovesFocus::install(field);
}

bool TimeFieldGuard::commit() {
    // A message box taking the focus must not run the rule again.
    if (running_) return true;
    running_ = true;
    const FieldResult result = checkTimeField(variant_, timing_, toStd(field_->text()));
    field_->setText(toQ(result.text));
    if (result.message) messages_.show(*result.message);
    if (!result.accepted) {
        field_->setFocus();
        field_->selectAll();
    }
    running_ = false;
    hasAccepted_ = result.accepted;
    // The text written back is recorded even on a refusal, but hasAccepted_ is then false, so
    // commitUnlessAccepted runs the rule again.
    accepted_ = field_->text();
    return result.accepted;
}

bool TimeFieldGuard::commitUnlessAccepted() {
    // Example: the user leaves the field with "10", the rule accepts it, then Aceptar finds the
    // same text and skips the rule and its messages.
    return (hasAccepted_ && field_->text() == accepted_) || commit();
}

bool TimeFieldGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a context menu is not treated as finishing the
        // edit.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) commit();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dorva::ui
