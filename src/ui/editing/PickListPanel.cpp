/*
 * Holds a picker dialog's drop-down lists and its status bar. addList registers each list in
 * lists_ and connects it: a highlight describes the entry in the status bar, and choosing an entry
 * stores it in choice_ and clears the other lists. runPicker refills the lists from the workspace,
 * enables the lists in the mask, shows the matching entries, runs the dialog modally and returns
 * choice_ on Aceptar. The filter on each list turns Enter into a focus move to enterTarget_ and
 * Escape into a reject.
 */
#include "ui/editing/PickListPanel.h"

#include "core/logic/Descriptions.h"
#include "core/logic/Workspace.h"
#include "ui/editing/TMyComboBox.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

namespace dorva::ui {

void setUpChoiceWindow(QDialog* dialog, const char* name, const QString& caption, int helpTopic) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    setHelpTopic(dialog, helpTopic);
    // The dialog keeps a fixed size, stays on top and has only a title and a close button.
    openCentredOnScreen(dialog);
}

PickListPanel::PickListPanel(QDialog& dialog, const Workspace& workspace)
    : QObject(&dialog), dialog_(dialog), workspace_(workspace), status_(new QStatusBar(&dialog)) {
    status_->setObjectName("StatusBar1");
    status_->setSizeGripEnabled(false);
}

QGridLayout* PickListPanel::layOutPicker() {
    auto* layout = new QVBoxLayout(&dialog_);
    auto* lists = new QGridLayout;
    layout->addLayout(lists);
    // Enter in a list goes to Aceptar by default; a setEnterTarget call made before this one is
    // overwritten here.
    enterTarget_ = addDialogButtons(&dialog_, layout, QString()).accept;
    layout->addWidget(status_);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return lists;
}

TMyComboBox* PickListPanel::addList(QGridLayout* layout, int row, int column, PickList list, const char* name,
                                    const char* labelName, const QString& caption) {
    auto* cell = new QVBoxLayout;
    auto* label = new QLabel(caption, &dialog_);
    label->setObjectName(labelName);
    auto* box = new TMyComboBox(&dialog_);
    box->setObjectName(name);
    box->setMinimumWidth(130);
    label->setBuddy(box);
    box->installEventFilter(this);
    cell->addWidget(label);
    cell->addWidget(box);
    layout->addLayout(cell, row, column);
    // The position in lists_ is the bit number this list answers to in a picker's mask.
    lists_.push_back({list, label, box});
    // The lambda captures a copy, because a later push_back may reallocate lists_ and leave a
    // reference into it dangling.
    const Offered offered = lists_.back();
    connect(box, &TMyComboBox::OnListIndexChange, this,
            [this, offered](TMyComboBox*, int index) { describe(offered, index); });
    // activated comes only from the user choosing an entry, not from setCurrentIndex, so
    // runPicker's own selections leave choice_ alone.
    connect(box, &QComboBox::activated, this, [this, box](int index) {
        clearSelections(box);
        choice_ = box->itemText(index);
    });
    return box;
}

void PickListPanel::refill() {
    const PickLists& entries = workspace_.pickLists();
    for (const Offered& offered : lists_) {
        // Blocks every signal of the box, including its index change, so clearing and filling the
        // list does not write to the status bar.
        const QSignalBlocker blocker(offered.box);
        offered.box->clear();
        for (const std::string& entry : entries.list(offered.list))
            offered.box->addItem(toQ(entry));
        offered.box->setCurrentIndex(-1);
    }
    status_->clearMessage();
}

void PickListPanel::clearSelections(const TMyComboBox* except) {
    for (const Offered& offered : lists_)
        if (offered.box != except) offered.box->setCurrentIndex(-1);
}

std::optional<std::string> PickListPanel::runPicker(const std::string& text, int mask) {
    refill();
    // If nothing is chosen, Aceptar returns the opening text, trimmed.
    choice_ = toQ(text).trimmed();
    for (std::size_t n = 0; n < lists_.size(); ++n) {
        const Offered& offered = lists_[n];
        // For example, mask 5 (binary 101) enables lists 0 and 2 and disables list 1.
        const bool offeredNow = (mask & (1 << n)) != 0;
        offered.box->setEnabled(offeredNow);
        offered.label->setEnabled(offeredNow);
        // Every list begins with an empty entry, which an empty working text selects.
        offered.box->setCurrentIndex(offeredNow ? offered.box->findText(choice_) : -1);
    }
    box(firstFocus_)->setFocus();
    for (const Offered& offered : lists_)
        if (offered.box->currentIndex() >= 0) offered.box->setFocus();
    if (dialog_.exec() != QDialog::Accepted) return std::nullopt;
    return toStd(choice_);
}

void PickListPanel::describe(const Offered& offered, int index) {
    status_->clearMessage();
    // An index of -1 means nothing is highlighted, so the status bar stays empty.
    if (index < 0) return;
    const std::string entry = toStd(offered.box->itemText(index));
    status_->showMessage(toQ(describeEntry(workspace_.document(), offered.list, entry)));
}

bool PickListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // With no target, Enter is not swallowed and reaches the list and the dialog.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterTarget_) {
        enterTarget_->setFocus();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Escape cancels straight away, so runPicker returns nothing.
        dialog_.reject();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dorva::ui
