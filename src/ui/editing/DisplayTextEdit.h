#pragma once
// A fixed-width text the unit shows on its display, in an item dialog. Entering the field shows the
// text without its trailing blanks, selected; Enter moves on; leaving it (every time, changed or
// not) runs the display-text rule: a character outside 32 .. 126 is named in a message, selected,
// and keeps the focus; otherwise the text is padded to the full width. The width limits typing only.

#include <QLineEdit>

namespace dorva::ui {

class MessageService;
class RuledField;

class DisplayTextEdit : public QLineEdit {
    Q_OBJECT
public:
    DisplayTextEdit(const QString& name, int width, MessageService& messages, QWidget* parent = nullptr);

    // Runs the rule on the text as it stands (a dialog's Aceptar does, for a field still focused);
    // false when refused, with the focus back in the field.
    bool commit();
    // Leaving for this button (the dialog's Cancelar) does not run the rule.
    void setCancelButton(QWidget* cancel);

private:
    RuledField* rule_;
};

} // namespace dorva::ui
