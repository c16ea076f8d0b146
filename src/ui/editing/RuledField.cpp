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

RuledField::RuledField(QLineEdit* edit, int width, Keys keys, char separator, const FieldEditing& editing,
                       Rule rule, Accept accept)
    : QObject(edit), edit_(edit), keys_(keys), separator_(separator), editing_(editing), rule_(std::move(rule)),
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
    if (result.message && editing_.messages) editing_.messages->show(*result.message);
    if (result.accepted) {
        if (accept_) accept_(result);
    } else {
        focusBack(result.selectFrom);
    }
    running_ = false;
    return result.accepted;
}

bool RuledField::commitFocused() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return true;
    // An editable list keeps the focus itself while its edit takes the typing.
    if (auto* list = qobject_cast<QComboBox*>(focused); list && list->lineEdit()) focused = list->lineEdit();
    auto* rule = focused->findChild<RuledField*>(QString(), Qt::FindDirectChildrenOnly);
    return !rule || rule->commit();
}

namespace {

// Set while the focus goes back to a refused field: the field it passes through was never left by
// the user, so its rule does not run.
bool returningFocus = false;

} // namespace

void RuledField::focusBack(int selectFrom) {
    const auto giveBack = [edit = QPointer<QLineEdit>(edit_), selectFrom] {
        if (!edit || !edit->isVisible()) return;
        returningFocus = true;
        edit->setFocus(Qt::OtherFocusReason);
        returningFocus = false;
        if (selectFrom >= 0) edit->setSelection(selectFrom, 1);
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
        if (!returningFocus && leavesForAnotherControl(static_cast<QFocusEvent*>(event), edit_, cancel_)) {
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
            !returningFocus && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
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
