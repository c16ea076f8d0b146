#include "ui/platform/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace dorva::ui {
namespace {

bool storeExists(const QSettings& settings) { return QFileInfo::exists(settings.fileName()); }

} // namespace

QString ProgramSettings::loadWorkingFolder() {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    if (storeExists(settings)) return settings.value(kWorkingFolderKey).toString();
    const QString current = QDir::currentPath();
    settings.setValue(kWorkingFolderKey, current);
    settings.sync();
    return current;
}

bool ProgramSettings::storeWorkingFolder(const QString& folder) {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    if (!storeExists(settings)) return false;
    settings.setValue(kWorkingFolderKey, folder);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace dorva::ui
