#pragma once
// A measurement row: the analog input it measures and its maximum value in amperes, typed only for
// a remote analog input and following the nominal current for an input of the acquisition board.

#include "core/document/ConfigDocument.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace dorva::ui {

class ClickLabel;
class MessageService;
class TFormSeleccEntradasAnalogicas;

struct MeasurementValues {
    std::string input, code, maximum;
    bool operator==(const MeasurementValues&) const = default;
};

class TFormMedicion : public QDialog {
    Q_OBJECT
public:
    // The document gives the nominal current at the time of a pick.
    TFormMedicion(const ConfigDocument& doc, MessageService& messages, TFormSeleccEntradasAnalogicas& picker,
                  QWidget* parent = nullptr);

    std::optional<MeasurementValues> ask(const std::string& key, const MeasurementValues& current);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StaticTextEntradaClick();
    bool EditValorMaxExit();

    const ConfigDocument& doc_;
    MessageService& messages_;
    TFormSeleccEntradasAnalogicas& picker_;
    QLabel* title_;
    ClickLabel* StaticTextEntrada;
    QLineEdit* EditValorMax;
    MeasurementValues working_;
};

} // namespace dorva::ui
