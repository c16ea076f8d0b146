#include "ui/editing/DisplayTextEdit.h"

#include "core/logic/fields/DisplayText.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/editing/ItemDialogFrame.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QValidator>

namespace dorva::ui {
namespace {

// Typing stops at the width; text the program sets is not cut.
class WidthValidator : public QValidator {
public:
    WidthValidator(int width, QObject* parent) : QValidator(parent), width_(width) {}
    State validate(QString& input, int&) const override { return input.size() <= width_ ? Acceptable : Invalid; }

private:
    int width_;
};

} // namespace

DisplayTextEdit::DisplayTextEdit(const QString& name, int width, MessageService& messages, QWidget* parent)
    : QLineEdit(parent), width_(width), messages_(messages) {
    setObjectName(name);
    setValidator(new WidthValidator(width, this));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(width + 2, QChar('0'))) + 8);
    EnterMovesFocus::install(this);
}

bool DisplayTextEdit::commit() {
    const FieldResult result = checkDisplayText(toStd(text()), static_cast<std::size_t>(width_));
    if (result.accepted) {
        setText(toQ(result.text));
        return true;
    }
    if (result.message) messages_.show(*result.message);
    refused_ = !hasFocus();
    setFocus(Qt::OtherFocusReason);
    setSelection(result.selectFrom, 1);
    return false;
}

void DisplayTextEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (refused_ || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        refused_ = false;
        return;
    }
    setText(toQ(displayTextForEditing(toStd(text()))));
    selectAll();
}

void DisplayTextEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (leavesForAnotherControl(event, this, cancel_)) commit();
}

} // namespace dorva::ui
