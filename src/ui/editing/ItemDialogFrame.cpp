/*
 * Builds the shared frame of the item dialogs. makeItemDialogFrame names the dialog, sets its
 * caption and help topic, fixes its size and puts a bold raised title first in a vertical layout.
 * addItemDialogButtons appends the button row and renames the buttons. leavesForAnotherControl is
 * the test that fields apply on focus-out.
 */
#include "ui/editing/ItemDialogFrame.h"

#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"

#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include "ui/platform/DialogButtons.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {

ItemDialogFrame makeItemDialogFrame(QDialog* dialog, const QString& name, const QString& caption, int helpTopic,
                                    const QString& titleName) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    // A topic of 0 sets no help topic.
    if (helpTopic) setHelpTopic(dialog, helpTopic);
    auto* layout = new QVBoxLayout(dialog);
    makeFixedDialog(dialog);
    auto* title = new QLabel(dialog);
    title->setObjectName(titleName);
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Raised);
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(28);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    return {layout, title};
}

DialogButtons addItemDialogButtons(QDialog* dialog, QVBoxLayout* layout, const QString& acceptName,
                                   const QString& cancelName) {
    // The cancel button's text is always "&Cancelar"; only its object name changes.
    const DialogButtons buttons = addDialogButtons(dialog, layout, "&Cancelar");
    buttons.accept->setObjectName(acceptName);
    buttons.cancel->setObjectName(cancelName);
    return buttons;
}

bool leavesForAnotherControl(const QFocusEvent* event, const QWidget* field, const QWidget* cancel) {
    const auto reason = event->reason();
    // For example: a focus-out caused by a message box taking the window gives false, a hidden
    // field gives false, focus moving to Cancelar gives false, and a Tab to another field gives
    // true.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && field->isVisible() &&
           (!cancel || field->window()->focusWidget() != cancel);
}

} // namespace dorva::ui
