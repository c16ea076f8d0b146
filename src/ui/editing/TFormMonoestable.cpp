/*
 * Edits the time of one monostable output in a fixed-size dialog with a title, the time field and
 * its unit label. A RuledField governs the field, checking it with checkTimeField and the
 * variant's monostable ticks. ask fills and selects the field, runs the dialog and returns the
 * text on acceptance, and accept closes only when the rule commits.
 */
#include "ui/editing/TFormMonoestable.h"

#include "core/logic/fields/TimeField.h"
#include "ui/editing/RuledField.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"
#include "ui/platform/ScreenDecimal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {

TFormMonoestable::TFormMonoestable(const Variant& variant, MessageService& messages, QWidget* parent)
    : QDialog(parent), title_(new QLabel), time_(new QLineEdit) {
    setObjectName("TFormMonoestable");
    setWindowTitle("Monoestable");
    setHelpTopic(this, 2900);
    auto* layout = new QVBoxLayout(this);
    title_->setObjectName("PanelTitulo");
    title_->setFrameShape(QFrame::Panel);
    layout->addWidget(title_);
    auto* row = new QHBoxLayout;
    time_->setObjectName("EditMonoestable");
    row->addWidget(time_);
    row->addWidget(new QLabel("ms"));
    layout->addLayout(row);
    const DialogButtons buttons = addDialogButtons(this, layout, "&Cancelar");
    buttons.accept->setObjectName("Button2");
    buttons.cancel->setObjectName("Button3");
    // The variant is captured by reference for the check, so it must outlive the dialog.
    rule_ = new RuledField(
        time_, 4, RuledField::Keys::Numeric, screenDecimalSeparator(), messages,
        [&variant](const std::string& text) { return checkTimeField(variant, kMonostableTicks, text); });
    rule_->setCancelButton(buttons.cancel);
    makeFixedDialog(this);
}

std::optional<std::string> TFormMonoestable::ask(const std::string& identifier, const std::string& time) {
    title_->setText(QStringLiteral("Salida ") + toQ(identifier));
    time_->setText(toQ(time));
    time_->setFocus();
    // With all text selected, the first key typed replaces the old time.
    time_->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    // The text is returned as typed once the rule has committed, with no conversion here.
    return toStd(time_->text());
}

void TFormMonoestable::accept() {
    if (rule_->commit()) QDialog::accept();
}

} // namespace dorva::ui
