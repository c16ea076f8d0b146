#pragma once
// "Parámetros de la comunicación": the port, speed, parity and data bits of the link, chosen from
// the ports that open, remembered in the settings, and the gate to "Comunicación".

#include "core/comm/settings/SerialChoice.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace dorva::ui {

class CommLink;
class MessageService;

class TFormParametrosSerie : public QDialog {
    Q_OBJECT
public:
    TFormParametrosSerie(CommLink& link, MessageService& messages, QWidget* parent = nullptr);

    // "&Conexión" -> "&Configurar...": lists the ports and shows the dialog, unless none opens.
    void showSettings();

    QComboBox* ComboBoxPuerto;
    QComboBox* ComboBoxBaud;
    QComboBox* ComboBoxParidad;
    QComboBox* ComboBoxBitsDatos;
    // Under the lists, shown while the chosen parity is none: the line then carries no check.
    QLabel* LabelSinComprobacion;
    QPushButton* ButtonAceptar;
    QPushButton* ButtonCanelar;

    void done(int result) override;

signals:
    // Whether "Comunicación" may be used: told by each confirmation.
    void communicationEnabled(bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ButtonAceptarClick();
    SerialChoice choice() const;
    void fillPorts(const std::vector<std::string>& ports);
    void select(QComboBox* list, const std::string& text);
    // Leaving a list with a text that is not one of its entries.
    bool refuseLeaving(QComboBox* list);
    void showLineCheck(const QString& parity);

    CommLink& link_;
    MessageService& messages_;
    std::vector<std::string> ports_;
    std::array<QComboBox*, 4> lists_{};
    bool refusing_ = false;
};

} // namespace dorva::ui
