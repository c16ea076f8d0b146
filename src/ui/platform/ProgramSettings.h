#pragma once
// The settings both programs share: organisation "Arveleq Electronica", application "Dorva1".

#include <QString>
#include <QStringList>

namespace dorva::ui {

inline constexpr const char* kSettingsOrganisation = "Arveleq Electronica";
inline constexpr const char* kSettingsApplication = "Dorva1";
inline constexpr const char* kWorkingFolderKey = "Carpeta de Trabajo";
inline constexpr const char* kRecentFilesKey = "Archivos recientes";
inline constexpr const char* kBackupCountKey = "Copias de seguridad";
inline constexpr const char* kVerifyAfterTransmitKey = "Verificar después de transmitir";
inline constexpr const char* kVerifyReceptionKey = "Verificar la recepción";

class ProgramSettings {
public:
    // The working folder at start. A settings store that does not exist yet is created holding the
    // current folder; an existing one without the value gives an empty folder.
    QString loadWorkingFolder();
    // Writes the folder only into a store that exists; the answer tells whether it was written.
    bool storeWorkingFolder(const QString& folder);

    // The configurations opened or saved last, newest first.
    QStringList loadRecentFiles();
    void storeRecentFiles(const QStringList& files);
    // How many copies of a file its saves keep (0: none); 10 until set.
    int backupCount();
    // Whether a transmission is followed by reading the configuration back; on until set.
    bool verifyAfterTransmit();
    void storeVerifyAfterTransmit(bool verify);
    // Whether a received configuration is stored only once two readings agree; on until set.
    bool verifyReception();
    void storeVerifyReception(bool verify);
};

} // namespace dorva::ui
