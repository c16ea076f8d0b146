#pragma once
// Before saving: the unit serial number to verify and the transmission password.

#include "core/document/ConfigDocument.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;

namespace dorva::ui {

class TFormSaveOptions : public QDialog {
    Q_OBJECT
public:
    explicit TFormSaveOptions(QWidget* parent = nullptr);
    // The new values when accepted; the password comes back scrambled.
    std::optional<RemoteAccess> ask(const RemoteAccess& current);

private:
    void CheckBoxVerificarClick();
    void EditPasswordExit();
    void showSerialField(bool enabled, const QString& text);

    QCheckBox* verify_;
    QLineEdit* serial_;
    QLineEdit* password_;
    QString storedSerial_;
};

} // namespace dorva::ui
