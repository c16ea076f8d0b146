#pragma once
// The settings both programs share: organisation "Arveleq Electronica", application "Dorva1".

#include <QString>

namespace dorva::ui {

inline constexpr const char* kSettingsOrganisation = "Arveleq Electronica";
inline constexpr const char* kSettingsApplication = "Dorva1";
inline constexpr const char* kWorkingFolderKey = "Carpeta de Trabajo";

class ProgramSettings {
public:
    // The working folder at start. A settings store that does not exist yet is created holding the
    // current folder; an existing one without the value gives an empty folder.
    QString loadWorkingFolder();
    // Writes the folder only into a store that exists; the answer tells whether it was written.
    bool storeWorkingFolder(const QString& folder);
};

} // namespace dorva::ui
