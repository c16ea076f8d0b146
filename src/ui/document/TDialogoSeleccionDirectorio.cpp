/*
 * Picks a folder from a file-system tree of directories and drives, with the chosen path shown
 * above it. Choosing a row or a drive goes through setDirectory, which checks the folder, stores
 * its native path in directory_, updates the label and moves the tree's current row. ask() puts
 * back the previous choice when the dialog is cancelled.
 */
#include "ui/document/TDialogoSeleccionDirectorio.h"

#include "ui/platform/DialogButtons.h"
#include "ui/platform/HelpTopics.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace dorva::ui {

TDialogoSeleccionDirectorio::TDialogoSeleccionDirectorio(QWidget* parent)
    : QDialog(parent), model_(new QFileSystemModel(this)), list_(new QTreeView), path_(new QLabel),
      drives_(new QComboBox) {
    setObjectName("TDialogoSeleccionDirectorio");
    setWindowTitle(QStringLiteral("Selección de carpeta de trabajo"));
    setHelpTopic(this, 507);
    // Only directories and drives are listed, without the "." and ".." entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    list_->setObjectName("DirectoryListBox1");
    list_->setModel(model_);
    list_->setHeaderHidden(true);
    // Only the name column stays; the model's other columns are hidden.
    for (int c = 1; c < model_->columnCount(); ++c)
        list_->hideColumn(c);
    path_->setObjectName("LabelDirectorio");
    drives_->setObjectName("DriveComboBox1");
    setHelpTopic(drives_, 508);
    for (const QFileInfo& drive : QDir::drives())
        drives_->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(path_);
    layout->addWidget(list_, 1);
    layout->addWidget(drives_);
    addDialogButtons(this, layout, "&Cancelar");
    resize(420, 420);

    // setDirectory moves the current row, which fires this again; the check at the current index
    // stops that loop.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (index.isValid()) setDirectory(model_->filePath(index));
    });
    connect(drives_, &QComboBox::activated, this, &TDialogoSeleccionDirectorio::DriveComboBox1Change);
}

bool TDialogoSeleccionDirectorio::setDirectory(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir()) return false;
    directory_ = QDir::toNativeSeparators(info.absoluteFilePath());
    path_->setText(directory_);
    const QModelIndex index = model_->index(info.absoluteFilePath());
    if (index.isValid() && list_->currentIndex() != index) {
        list_->setCurrentIndex(index);
        list_->scrollTo(index);
    }
    return true;
}

QString TDialogoSeleccionDirectorio::directory() const { return directory_; }

void TDialogoSeleccionDirectorio::DriveComboBox1Change(int index) { setDirectory(drives_->itemText(index)); }

std::optional<QString> TDialogoSeleccionDirectorio::ask(const QString& folder) {
    const QString before = directory_;
    // A missing or empty folder falls back to the process's current folder.
    if (!setDirectory(folder)) setDirectory(QDir::currentPath());
    if (exec() == QDialog::Accepted) return directory_;
    // Before the first choice `before` is empty, so setDirectory refuses it and the folder shown
    // stays in directory_.
    setDirectory(before);
    return std::nullopt;
}

} // namespace dorva::ui
