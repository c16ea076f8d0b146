#include "ui/editing/RuledField.h"

#include "core/logic/fields/DisplayText.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/editing/FieldEditing.h"
#include "ui/editing/ItemDialogFrame.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QApplication>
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
    EnterMovesFocus::install(edit);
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
    auto* rule = focused->findChild<RuledField*>(QString(), Qt::FindDirectChildrenOnly);
    return !rule || rule->commit();
}

namespace {

// Set while the focus goes back to a refused field: the field it passes through was never left by
// the user, so its rule does not run.
bool returningFocus = false;

} // namespace

void RuledField::focusBack(int selectFrom) {
    // Given once the focus change that left the field is over.
    QTimer::singleShot(0, edit_, [edit = QPointer<QLineEdit>(edit_), selectFrom] {
        if (!edit || !edit->isVisible()) return;
        returningFocus = true;
        edit->setFocus(Qt::OtherFocusReason);
        returningFocus = false;
        if (selectFrom >= 0) edit->setSelection(selectFrom, 1);
    });
    if (edit_->hasFocus() && selectFrom >= 0) edit_->setSelection(selectFrom, 1);
}

bool RuledField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) return false;
    switch (event->type()) {
    case QEvent::FocusOut: {
        if (!returningFocus && leavesForAnotherControl(static_cast<QFocusEvent*>(event), edit_, cancel_)) commit();
        break;
    }
    case QEvent::FocusIn:
        if (keys_ == Keys::Text && !running_) {
            edit_->setText(toQ(displayTextForEditing(toStd(edit_->text()))));
            edit_->selectAll();
        }
        break;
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
