/*
 * Shows the working folder and a Cambiar button that opens the shared folder-selection dialog.
 * folder_ holds the folder being edited, and ask() loads it from the working folder. ask() returns
 * the folder only when the dialog is accepted, so a folder picked with Cambiar and then closed
 * with Cerrar is dropped.
 */
#include "ui/document/TFormOpcionesDePrograma.h"

#include "ui/document/TDialogoSeleccionDirectorio.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/HelpTopics.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {

TFormOpcionesDePrograma::TFormOpcionesDePrograma(TDialogoSeleccionDirectorio& folderDialog, QWidget* parent)
    : QDialog(parent), folderDialog_(folderDialog), folderText_(new QLabel) {
    setObjectName("TFormOpcionesDePrograma");
    setWindowTitle("Opciones");
    setHelpTopic(this, 505);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Ubicación de archivos")));
    folderText_->setObjectName("StaticTextCarpeta");
    folderText_->setFrameShape(QFrame::Panel);
    folderText_->setFrameShadow(QFrame::Sunken);
    folderText_->setMinimumWidth(320);
    setHelpTopic(folderText_, 501);
    layout->addWidget(folderText_);
    auto* change = new QPushButton("&Cambiar...");
    change->setObjectName("ButtonCambiar");
    setHelpTopic(change, 502);
    layout->addWidget(change, 0, Qt::AlignLeft);
    const DialogButtons buttons = addDialogButtons(this, layout, "C&errar");
    buttons.cancel->setObjectName("ButtonCerrar");
    setHelpTopic(buttons.accept, 503);
    setHelpTopic(buttons.cancel, 504);
    connect(change, &QPushButton::clicked, this, &TFormOpcionesDePrograma::ButtonCambiarClick);
}

void TFormOpcionesDePrograma::ButtonCambiarClick() {
    // When the folder dialog is cancelled, it restores its own choice and folder_ is left as it
    // was.
    if (const auto chosen = folderDialog_.ask(folder_)) {
        folder_ = *chosen;
        folderText_->setText(folder_);
    }
}

std::optional<QString> TFormOpcionesDePrograma::ask(const QString& workingFolder) {
    // A folder that no longer exists gives way to the current one, which the text then shows.
    if (!folderDialog_.setDirectory(workingFolder)) folderDialog_.setDirectory(QDir::currentPath());
    // The folder is taken back from the dialog, so it is shown with native separators and as an
    // absolute path.
    folder_ = folderDialog_.directory();
    folderText_->setText(folder_);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return folder_;
}

} // namespace dorva::ui
