/*
 * Adds two things to the Archivo menu: a compare item after Cerrar, and a fixed set of recent-file
 * items above Salir. The recent list lives in files_ as a QStringList, and toList and fromList
 * convert it to the std::string vectors that the core list functions take. After every change the
 * list is stored in the settings and refreshRecent rewrites the items. The compare item loads
 * another file with the session's variant and shows it against the open document's written text in
 * a modal comparison window.
 */
#include "ui/app/FileMenuExtras.h"

#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"
#include "core/fileformat/RecentFiles.h"
#include "ui/app/MainActions.h"
#include "ui/document/ComparisonWindow.h"
#include "ui/platform/FileDialogService.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/ProgramSettings.h"
#include "ui/platform/QtText.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace dorva::ui {
namespace {

std::vector<std::string> toList(const QStringList& files) {
    std::vector<std::string> list;
    for (const QString& f : files)
        list.push_back(toStd(f));
    return list;
}

QStringList fromList(const std::vector<std::string>& list) {
    QStringList files;
    for (const auto& f : list)
        files << toQ(f);
    return files;
}

// The item after `item` in `menu`, or nothing.
QAction* after(QMenu* menu, QAction* item) {
    const auto items = menu->actions();
    const auto at = items.indexOf(item);
    return at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
}

} // namespace

FileMenuExtras::FileMenuExtras(MainActions& actions, DocumentCommands& commands, DocumentSession& session,
                               Services& services, QWidget& window)
    : QObject(&window), commands_(commands), session_(session), services_(services),
      window_(new ComparisonWindow(session.variant(), &window)) {
    QMenu* menu = actions.archivo;
    comparar_ = new QAction("Comparar con archivo...", this);
    comparar_->setObjectName("MenuItemCompararConArchivo");
    setHelpTopic(comparar_, kTopicComparison);
    comparar_->setStatusTip("Muestra las diferencias entre la configuración abierta y un archivo");
    menu->insertAction(after(menu, actions.cerrar), comparar_);
    actions.onCommand(comparar_, this, [this] { compareWithFile(); });

    // Each recent item is inserted before this separator, so item 1 ends up first and the
    // separator sits between the list and Salir.
    recentSeparator_ = menu->insertSeparator(actions.salir);
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        auto* item = new QAction(this);
        item->setObjectName(QString("MenuItemReciente%1").arg(i + 1));
        setHelpTopic(item, kTopicRecentFiles);
        menu->insertAction(recentSeparator_, item);
        // i is captured by value, so each item opens its own place in the list, whatever the list
        // holds when the item is triggered.
        actions.onCommand(item, this, [this, i] { openRecent(i); });
        recent_.push_back(item);
    }
    // The compare item's state is set again each time the menu opens, enabled only while a
    // document is open.
    connect(menu, &QMenu::aboutToShow, this, [this] { comparar_->setEnabled(session_.isOpen()); });
    commands.setFileUsedHandler([this](const std::string& path) { fileUsed(path); });
    files_ = fromList(recentFilesFrom(toList(services.settings.loadRecentFiles())));
    refreshRecent();
}

void FileMenuExtras::compareWithFile() {
    if (!session_.isOpen()) return;
    FileRequest request = commands_.openRequest();
    request.title = "Comparar con archivo";
    const auto choice = services_.files.openFile(request);
    if (!choice) return;
    const std::string path = toStd(choice->path);
    // The other file is read with the open document's variant; an unreadable file and a file in an
    // unknown format each get their own message.
    const OpenedFile other = loadConfigurationFile(session_.variant(), path);
    if (other.result != OpenResult::Opened) {
        services_.messages.show(other.result == OpenResult::Unreadable ? unreadableFileMessage(path)
                                                                       : unknownFormatMessage());
        return;
    }
    window_->compareTexts(writeConfiguration(session_.document(), false), other.lines, "Este documento", "Otro archivo",
                          "Comparar con " + QFileInfo(choice->path).fileName());
    window_->exec();
}

void FileMenuExtras::openRecent(std::size_t index) {
    if (index >= static_cast<std::size_t>(files_.size())) return;
    const QString path = files_[static_cast<qsizetype>(index)];
    // A file no longer on disk is dropped from the list and from the settings before the warning
    // shows, so its item does not come back.
    if (!QFileInfo(path).isFile()) {
        files_ = fromList(withoutRecentFile(toList(files_), toStd(path)));
        services_.settings.storeRecentFiles(files_);
        refreshRecent();
        services_.messages.show(
            Message{"No se encontró el archivo\n" + toStd(QDir::toNativeSeparators(path)) + "\nSe quita de la lista.",
                    kTitleWarning, MessageIcon::Warning});
        return;
    }
    // A qxc suffix in any case, as in "Planta.QXC", opens as a read-back; any other suffix opens
    // as a configuration.
    const bool readBack = QFileInfo(path).suffix().compare("qxc", Qt::CaseInsensitive) == 0;
    commands_.openPath(toStd(path), readBack ? DocumentKind::ReadBack : DocumentKind::Configuration);
}

void FileMenuExtras::fileUsed(const std::string& path) {
    // The path is made absolute before it enters the list, so a relative path still names the same
    // file later, whatever the working directory is then.
    files_ = fromList(withRecentFile(toList(files_), toStd(QFileInfo(toQ(path)).absoluteFilePath())));
    services_.settings.storeRecentFiles(files_);
    refreshRecent();
}

void FileMenuExtras::refreshRecent() {
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        const bool used = i < static_cast<std::size_t>(files_.size());
        recent_[i]->setVisible(used);
        if (used) {
            // "&&" shows one "&" in a menu caption.
            QString shown = QDir::toNativeSeparators(files_[static_cast<qsizetype>(i)]);
            // Example: a first entry named A&B.qxc gets the caption "&1 A&&B.qxc", which shows as
            // "1 A&B.qxc" with 1 as its accelerator.
            recent_[i]->setText(QString("&%1 %2").arg(i + 1).arg(shown.replace("&", "&&")));
        }
    }
    // With no recent files the separator is hidden as well, so no empty gap is left above Salir.
    recentSeparator_->setVisible(!files_.isEmpty());
}

} // namespace dorva::ui
