#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// LEDs, annunciator, mimic (equations and options) and measurement.
class SignallingPage : public ConfigPage {
    Q_OBJECT
public:
    SignallingPage(ConfigDocument& doc, QWidget* parent = nullptr);
    QTabWidget* mimicTabs() const { return mimicTabs_; }

private:
    QTabWidget* mimicTabs_;
};

} // namespace dorva::ui
