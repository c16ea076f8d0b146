#include "ui/editing/RuledField.h"

#include "core/logic/fields/DisplayText.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/editing/FieldEditing.h"
#include "ui/editing/ItemDialogFrame.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace dorva::ui {

RuledField::RuledField(QLineEdit* edit, int width, Keys keys, char separator, const FieldEditing& editing, Rule rule,
                       Accept accept)
    : QObject(edit), edit_(edit), keys_(keys), separator_(separator), fieldEditing_(editing), rule_(std::move(rule)),
      accept_(std::move(accept)) {
    setObjectName(edit->objectName() + "Rule");
    edit->setReadOnly(false);
    // A validator judges typing only; setText passes it by, unlike setMaxLength.
    edit->setMaxLength(32767);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString("[\\s\\S]{0,%1}").arg(width)), edit));
    edit->installEventFilter(this);
    if (keys != Keys::Plain) EnterMovesFocus::install(edit);
}

RuledField::RuledField(QLineEdit* edit, int width, Keys keys, char separator, MessageService& messages, Rule rule)
    : RuledField(edit, width, keys, separator, own_, std::move(rule), {}) {
    own_.messages = &messages;
}

bool RuledField::commit() {
    if (running_) return true;
    running_ = true;
    const FieldResult result = rule_(toStd(edit_->text()));
    edit_->setText(toQ(result.text));
    if (result.message && fieldEditing_.messages) fieldEditing_.messages->show(*result.message);
    if (result.accepted) {
        if (accept_) accept_(result);
    } else {
        focusBack(result.selectFrom);
    }
    running_ = false;
    return result.accepted;
}

namespace {

// The rule of the field that has (or takes) the focus, if it is a ruled one.
RuledField* ruleOf(QWidget* focused) {
    if (!focused) return nullptr;
    // An editable list keeps the focus itself while its edit takes the typing.
    if (auto* list = qobject_cast<QComboBox*>(focused); list && list->lineEdit()) focused = list->lineEdit();
    return focused->findChild<RuledField*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

bool RuledField::commitFocused() {
    RuledField* rule = ruleOf(QApplication::focusWidget());
    return !rule || rule->commit();
}

void RuledField::focusBack(int selectFrom) {
    const auto giveBack = [self = QPointer<RuledField>(this), selectFrom] {
        if (!self || !self->edit_->isVisible()) return;
        self->returningFocus_ = true;
        self->edit_->setFocus(Qt::OtherFocusReason);
        self->returningFocus_ = false;
        if (selectFrom >= 0) self->edit_->setSelection(selectFrom, 1);
    };
    // Leaving the field, the focus comes back once the focus change is over; a commit asked for
    // (Aceptar, a document command) gives it back at once.
    if (leaving_)
        QTimer::singleShot(0, edit_, giveBack);
    else
        giveBack();
}

bool RuledField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) return false;
    switch (event->type()) {
    case QEvent::FocusOut: {
        // The focus going back to a refused field passes through this one, which the user never left.
        const RuledField* taking = ruleOf(QApplication::focusWidget());
        const bool passedThrough = taking && taking->returningFocus_;
        if (!passedThrough && leavesForAnotherControl(static_cast<QFocusEvent*>(event), edit_, cancel_)) {
            leaving_ = true;
            commit();
            leaving_ = false;
        }
        break;
    }
    case QEvent::FocusIn: {
        // Entering is the user's move into the field: not the window coming back to the front or a
        // popup closing, nor the focus given back after a refusal, which keeps the refused character
        // selected.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool entered =
            !returningFocus_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (keys_ == Keys::Text && !running_ && entered) {
            edit_->setText(toQ(displayTextForEditing(toStd(edit_->text()))));
            edit_->selectAll();
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (keys_ == Keys::Numeric && (key->text() == "." || key->text() == ",") &&
            key->text() != QString(QChar(separator_))) {
            edit_->insert(QString(QChar(separator_)));
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}

} // namespace dorva::ui
