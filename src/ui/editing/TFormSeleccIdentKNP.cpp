/*
 * Chooses a KNP-23 slot letter. The combo box's activated signal stores the chosen letter in
 * picked_. ask rebuilds the list only when the letters differ from shown_, so an unchanged list
 * keeps its selection between showings. forget and boardsChanged keep picked_ matched to the open
 * document and its fitted boards.
 */
#include "ui/editing/TFormSeleccIdentKNP.h"

#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace dorva::ui {

TFormSeleccIdentKNP::TFormSeleccIdentKNP(QWidget* parent) : QDialog(parent), slots_(new QComboBox) {
    setObjectName("TFormSeleccIdentKNP");
    setHelpTopic(this, 2800);
    setWindowTitle(QStringLiteral("Selección Identificación"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Placa KNP-23"));
    slots_->setObjectName("ComboBoxIdentKNP");
    row->addWidget(slots_);
    layout->addLayout(row);
    addDialogButtons(this, layout, QString());
    auto* status = new QStatusBar;
    status->setObjectName("StatusBar1");
    layout->addWidget(status);
    // activated fires for a user choice but not for setCurrentIndex, so a rebuild in ask leaves
    // picked_ alone.
    connect(slots_, &QComboBox::activated, this,
            [this](int index) { picked_ = toStd(slots_->itemText(index)); });
    makeFixedDialog(this);
}

// Emptying shown_ forces the next ask to rebuild, even if the letters are the same.
void TFormSeleccIdentKNP::forget() {
    shown_.clear();
    slots_->clear();
    picked_.clear();
}

void TFormSeleccIdentKNP::boardsChanged(const std::vector<std::string>& slotLetters) {
    // Kept, the pick would name a slot without a KNP-23 on the next Aceptar.
    if (std::find(slotLetters.begin(), slotLetters.end(), picked_) == slotLetters.end()) picked_.clear();
}

std::optional<std::string> TFormSeleccIdentKNP::ask(const std::vector<std::string>& slotLetters) {
    // The list shows what was picked in it last, and nothing once it has been rebuilt.
    if (slotLetters != shown_) {
        shown_ = slotLetters;
        slots_->clear();
        for (const std::string& letter : slotLetters) slots_->addItem(toQ(letter));
        // A rebuilt list shows no selection, yet picked_ keeps a pick that is still valid.
        slots_->setCurrentIndex(-1);
    }
    if (exec() != QDialog::Accepted) return std::nullopt;
    // If nothing was ever picked, Aceptar returns an empty string.
    return picked_;
}

} // namespace dorva::ui
