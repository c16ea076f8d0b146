#include "ui/platform/QtFileDialogService.h"

#include "ui/platform/DateLocale.h"
#include "ui/platform/QtMessageService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace dorva::ui {
namespace {

// The dialog's list writes each file's date as the system's locale would; the program's dates are
// Spanish whatever the system's language.
class SpanishDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || index.column() != kDateColumn || !files)
            return QIdentityProxyModel::data(index, role);
        return dateLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
    }

private:
    static constexpr int kDateColumn = 3; // QFileSystemModel's "Date Modified"
};

std::optional<FileChoice> runDialog(const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
    // Qt's own dialog, whatever the desktop offers: its texts and dates are Spanish like the rest.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setProxyModel(new SpanishDates(&dialog));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    // The overwrite and create questions are asked by chooseSaveFile, for every kind of dialog alike.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.suffixes.isEmpty()) dialog.setDefaultSuffix(request.suffixes.front());
    if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
    // Picking another file type switches the extension added to a bare name.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString& filter) {
        const auto index = request.filters.indexOf(filter);
        if (index >= 0 && index < request.suffixes.size()) dialog.setDefaultSuffix(request.suffixes[index]);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const auto index = request.filters.indexOf(dialog.selectedNameFilter());
    return FileChoice{QDir::toNativeSeparators(dialog.selectedFiles().front()),
                      index < 0 ? 1 : static_cast<int>(index) + 1};
}

} // namespace

std::optional<FileChoice> QtFileDialogService::openFile(const FileRequest& request) {
    return runDialog(request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtFileDialogService::saveFile(const FileRequest& request) {
    return runDialog(request, QFileDialog::AcceptSave);
}

} // namespace dorva::ui

namespace dorva::ui {

bool QtFileDialogService::confirm(const Message& question) {
    QtMessageService boxes;
    return boxes.show(question) == MessageAnswer::Yes;
}

} // namespace dorva::ui
