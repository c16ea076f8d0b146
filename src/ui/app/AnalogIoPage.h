#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// Analog input aliases and options (with a KNC-25 board) and analog outputs (KNA-24 boards).
class AnalogIoPage : public ConfigPage {
    Q_OBJECT
public:
    AnalogIoPage(const ConfigDocument& doc, QWidget* parent = nullptr);
    QTabWidget* inputTabs() const { return inputTabs_; }

private:
    QTabWidget* inputTabs_;
};

} // namespace dorva::ui
