#pragma once
// The properties of a file read back from a unit, as its system information group holds them.

#include "core/document/ConfigDocument.h"

#include <QDialog>

class QLabel;

namespace dorva::ui {

class TFormPropiedades : public QDialog {
    Q_OBJECT
public:
    explicit TFormPropiedades(QWidget* parent = nullptr);
    void showInformation(const SystemInformation& info);
    // Fills the texts without showing the dialog.
    void setInformation(const SystemInformation& info);

private:
    QLabel* file_;
    QLabel* unit_;
};

} // namespace dorva::ui
