#include "ui/platform/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace dorva::ui {

DialogButtons addDialogButtons(QDialog* dialog, QBoxLayout* layout, const QString& cancelCaption) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* accept = new QPushButton("&Aceptar", dialog);
    accept->setObjectName("ButtonAceptar");
    accept->setDefault(true);
    row->addWidget(accept);
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    QPushButton* cancel = nullptr;
    if (!cancelCaption.isEmpty()) {
        cancel = new QPushButton(cancelCaption, dialog);
        cancel->setObjectName("ButtonCancelar");
        row->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    }
    layout->addLayout(row);
    fitWidthToTitle(dialog);
    return {accept, cancel};
}

void fitWidthToTitle(QDialog* dialog) {
    // The title bar shows the whole title beside the window's own buttons.
    const int titleWidth = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + 120;
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(), titleWidth));
    // A layout of fixed size sets the dialog's width itself: it keeps the room as a strut.
    if (auto* box = qobject_cast<QBoxLayout*>(dialog->layout())) box->addStrut(titleWidth);
}

} // namespace dorva::ui
