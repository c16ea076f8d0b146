#include "ui/editing/TFormMonoestable.h"

#include "ui/editing/TimeFieldGuard.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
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
    // Four characters typed at most; text the program sets is not cut.
    time_->setValidator(new QRegularExpressionValidator(QRegularExpression(".{0,4}"), time_));
    row->addWidget(time_);
    row->addWidget(new QLabel("ms"));
    layout->addLayout(row);
    const DialogButtons buttons = addDialogButtons(this, layout, "&Cancelar");
    buttons.accept->setObjectName("Button2");
    buttons.cancel->setObjectName("Button3");
    guard_ = new TimeFieldGuard(time_, variant, kMonostableTicks, messages);
}

std::optional<std::string> TFormMonoestable::ask(const std::string& identifier, const std::string& time) {
    title_->setText(QStringLiteral("Salida ") + toQ(identifier));
    time_->setText(toQ(time));
    time_->setFocus();
    time_->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return toStd(time_->text());
}

void TFormMonoestable::accept() {
    if (guard_->commitUnlessAccepted()) QDialog::accept();
}

} // namespace dorva::ui
