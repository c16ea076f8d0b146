#pragma once
// A line edit whose rule runs each time it loses the focus, also when its text did not change, so
// a refused text cannot slip through on a second exit. The rule decides the text left in the field;
// an accepted text goes to the document, a refusal puts the focus back and writes nothing. The
// width limits typing only: texts the program sets (from files, fill-ins) are shown whole.

#include "core/logic/fields/FieldResult.h"
#include "ui/editing/FieldEditing.h"

#include <QObject>

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace dorva::ui {

class MessageService;

class RuledField : public QObject {
    Q_OBJECT
public:
    // Numeric: a typed "." or "," becomes the decimal separator. Text: on entry the trailing blanks
    // go and the text is selected. In both, Enter moves the focus on. Plain: no key is handled.
    enum class Keys { Numeric, Text, Plain };
    using Rule = std::function<FieldResult(const std::string& text)>;
    // Given the rule's result when the focus may move on: a value to take, or a fill-in (`filledIn`).
    using Accept = std::function<void(const FieldResult& result)>;

    RuledField(QLineEdit* edit, int width, Keys keys, char separator, const FieldEditing& editing, Rule rule,
               Accept accept);
    // A dialog's field: the rule's messages are shown, and the dialog takes the text on Aceptar.
    RuledField(QLineEdit* edit, int width, Keys keys, char separator, MessageService& messages, Rule rule);

    // Runs the rule on the field's text now; false when it refused (the focus goes back).
    bool commit();

    // Commits the field that has the focus, if it is a ruled one (the edit of an editable list
    // too); document commands call this first and stop when it refuses.
    static bool commitFocused();
    // Leaving for this button (a dialog's Cancelar) does not run the rule.
    void setCancelButton(QWidget* cancel) { cancel_ = cancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusBack(int selectFrom);

    QLineEdit* edit_;
    Keys keys_;
    char separator_;
    FieldEditing own_; // a dialog's field: its messages only
    const FieldEditing& fieldEditing_; // own_, or the page's
    Rule rule_;
    Accept accept_;
    QWidget* cancel_ = nullptr;
    bool running_ = false;
    bool leaving_ = false; // the rule runs because the focus is leaving the field
    // Set while the focus comes back to this refused field: it did not enter anew, and the field
    // the focus passes through was never left by the user.
    bool returningFocus_ = false;
};

} // namespace dorva::ui
