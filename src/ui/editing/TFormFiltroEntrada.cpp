/*
 * Edits the filter time and alias of one digital input in a fixed-size dialog. The constructor
 * builds a title panel, the time field with its unit label and the alias field. It hands the time
 * field to a RuledField, whose check is checkTimeField with the variant's input-filter ticks. ask
 * fills the fields and runs the dialog modally. accept closes it only when the rule commits, so
 * Aceptar with a rejected time keeps the dialog open.
 */
#include "ui/editing/TFormFiltroEntrada.h"

#include "core/logic/fields/TimeField.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/editing/RuledField.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"
#include "ui/platform/ScreenDecimal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {

// The variant is captured by reference in the rule's check, so the Variant object must outlive
// this dialog and its rule.
TFormFiltroEntrada::TFormFiltroEntrada(const Variant& variant, MessageService& messages, QWidget* parent)
    : QDialog(parent), title_(new QLabel), filter_(new QLineEdit), alias_(new QLineEdit) {
    setObjectName("TFormFiltroEntrada");
    setWindowTitle("Filtro Entrada");
    setHelpTopic(this, 3300);
    auto* layout = new QVBoxLayout(this);
    title_->setObjectName("PanelTitulo");
    title_->setFrameShape(QFrame::Panel);
    layout->addWidget(title_);

    auto* time = new QGroupBox("Tiempo de Filtro");
    auto* timeRow = new QHBoxLayout(time);
    filter_->setObjectName("EditFiltro");
    timeRow->addWidget(filter_);
    timeRow->addWidget(new QLabel("ms"));
    layout->addWidget(time);

    auto* alias = new QGroupBox("Alias");
    auto* aliasRow = new QHBoxLayout(alias);
    alias_->setObjectName("EditAlias");
    aliasRow->addWidget(alias_);
    layout->addWidget(alias);
    EnterMovesFocus::install(alias_);

    const DialogButtons buttons = addDialogButtons(this, layout, "&Cancelar");
    buttons.accept->setObjectName("Button2");
    buttons.cancel->setObjectName("Button3");
    // The rule gets the screen's decimal separator, so a typed time is read with the separator the
    // display uses. The check runs on the text of filter_ only; the alias is never checked.
    rule_ = new RuledField(
        filter_, 3, RuledField::Keys::Numeric, screenDecimalSeparator(), messages,
        [&variant](const std::string& text) { return checkTimeField(variant, kInputFilterTicks, text); });
    rule_->setCancelButton(buttons.cancel);
    makeFixedDialog(this);
}

std::optional<std::pair<std::string, std::string>>
TFormFiltroEntrada::ask(const std::string& identifier, const std::string& filter, const std::string& alias) {
    title_->setText(QStringLiteral("Entrada ") + toQ(identifier));
    filter_->setText(toQ(filter));
    alias_->setText(toQ(alias));
    filter_->setFocus();
    filter_->selectAll();
    // The texts are read only after acceptance, so edits made in a cancelled session are dropped.
    // The next ask refills every field from its arguments.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return std::pair{toStd(filter_->text()), toStd(alias_->text())};
}

// Every accept() call goes through rule_->commit, and a failed commit leaves the dialog open with
// the rejected text.
void TFormFiltroEntrada::accept() {
    if (rule_->commit()) QDialog::accept();
}

} // namespace dorva::ui
