/*
 * Reads and writes the remembered serial settings as strings under one section of the program's
 * QSettings store. Each call opens its own QSettings object for the program's organisation and
 * application names, so nothing is held between calls.
 */
#include "ui/comm/QtSettingsStore.h"

#include "core/comm/settings/SerialLists.h"
#include "ui/platform/ProgramSettings.h"
#include "ui/platform/QtText.h"

#include <QSettings>

namespace dorva::ui {
namespace {

// Builds the key as section/name, the form QSettings uses for a key inside a group.
QString key(std::string_view name) { return toQ(kSerialSettingsSection) + '/' + toQ(name); }

} // namespace

bool QtSettingsStore::exists() const {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.beginGroup(toQ(kSerialSettingsSection));
    // Any key directly in the section counts as remembered settings; an absent or empty section
    // reads as none.
    return !settings.childKeys().isEmpty();
}

std::optional<std::string> QtSettingsStore::value(std::string_view name) const {
    const QSettings settings(kSettingsOrganisation, kSettingsApplication);
    const QVariant value = settings.value(key(name));
    // A key never written gives an invalid QVariant, which stays apart from one stored as an empty
    // string.
    if (!value.isValid()) return std::nullopt;
    return toStd(value.toString());
}

void QtSettingsStore::setValue(std::string_view name, const std::string& value) {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.setValue(key(name), toQ(value));
}

} // namespace dorva::ui
