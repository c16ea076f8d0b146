#pragma once
// Program options: where the configuration files are kept.

#include <QDialog>

#include <optional>

class QLabel;

namespace dorva::ui {

class TDialogoSeleccionDirectorio;

class TFormOpcionesDePrograma : public QDialog {
    Q_OBJECT
public:
    TFormOpcionesDePrograma(TDialogoSeleccionDirectorio& folderDialog, QWidget* parent = nullptr);
    // The new working folder when accepted.
    std::optional<QString> ask(const QString& workingFolder);

private:
    void ButtonCambiarClick();
    TDialogoSeleccionDirectorio& folderDialog_;
    QLabel* folderText_;
    QString folder_;
};

} // namespace dorva::ui
