/*
 * Reads and writes the settings shared by both programs, opening a fresh QSettings on the same
 * organisation and application in each call, so each call sees what the previous one stored. The
 * working folder is seeded with the current folder only when the store's file does not exist yet,
 * and is written only into a store that exists. The two verification switches default to on, and
 * the backup count falls back to its default.
 */
#include "ui/platform/ProgramSettings.h"

#include "core/fileformat/BackupCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace dorva::ui {
namespace {

// A store counts as existing when its file is on disk, even if it lacks the key asked for.
bool storeExists(const QSettings& settings) { return QFileInfo::exists(settings.fileName()); }

// A choice that is on until the user turns it off.
bool switchOn(const char* key) {
    return QSettings(kSettingsOrganisation, kSettingsApplication).value(key, true).toBool();
}
void storeSwitch(const char* key, bool on) { QSettings(kSettingsOrganisation, kSettingsApplication).setValue(key, on); }

} // namespace

QString ProgramSettings::loadWorkingFolder() {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    if (storeExists(settings)) return settings.value(kWorkingFolderKey).toString();
    const QString current = QDir::currentPath();
    settings.setValue(kWorkingFolderKey, current);
    // The sync writes at once, so the store's file exists for the next existence check.
    settings.sync();
    return current;
}

bool ProgramSettings::storeWorkingFolder(const QString& folder) {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    if (!storeExists(settings)) return false;
    settings.setValue(kWorkingFolderKey, folder);
    settings.sync();
    // The status reflects the sync just made, so a write that failed answers false.
    return settings.status() == QSettings::NoError;
}

QStringList ProgramSettings::loadRecentFiles() {
    return QSettings(kSettingsOrganisation, kSettingsApplication).value(kRecentFilesKey).toStringList();
}

void ProgramSettings::storeRecentFiles(const QStringList& files) {
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kRecentFilesKey, files);
}

int ProgramSettings::backupCount() {
    bool ok = false;
    const int count = QSettings(kSettingsOrganisation, kSettingsApplication)
                          .value(kBackupCountKey, kDefaultBackupCount)
                          .toInt(&ok);
    // A stored value that is not a number gives the default, and a negative one is raised to 0, so
    // -3 gives 0.
    return ok ? std::max(count, 0) : kDefaultBackupCount;
}

bool ProgramSettings::verifyAfterTransmit() { return switchOn(kVerifyAfterTransmitKey); }

void ProgramSettings::storeVerifyAfterTransmit(bool verify) { storeSwitch(kVerifyAfterTransmitKey, verify); }

bool ProgramSettings::verifyReception() { return switchOn(kVerifyReceptionKey); }

void ProgramSettings::storeVerifyReception(bool verify) { storeSwitch(kVerifyReceptionKey, verify); }

} // namespace dorva::ui
