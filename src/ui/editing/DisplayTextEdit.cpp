/*
 * A fixed-font line edit that hands its focus handling and commit to a RuledField, which checks
 * the text with checkDisplayText at the given width.
 */
#include "ui/editing/DisplayTextEdit.h"

#include "core/logic/fields/DisplayText.h"
#include "ui/editing/RuledField.h"

#include <QFontDatabase>

namespace dorva::ui {

DisplayTextEdit::DisplayTextEdit(const QString& name, int width, MessageService& messages, QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(name);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Wide enough for width + 2 zero digits in the fixed font plus 8 pixels: a 16-character text
    // gets room for 18.
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(width + 2, QChar('0'))) + 8);
    const auto chars = static_cast<std::size_t>(width);
    rule_ = new RuledField(
        this, width, RuledField::Keys::Text, '.', messages,
        [chars](const std::string& text) { return checkDisplayText(text, chars); });
}

bool DisplayTextEdit::commit() { return rule_->commit(); }

void DisplayTextEdit::setCancelButton(QWidget* cancel) { rule_->setCancelButton(cancel); }

} // namespace dorva::ui
