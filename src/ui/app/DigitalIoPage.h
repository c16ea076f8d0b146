#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// Digital inputs (KNP-23 first, then KNT-21) and digital outputs of the fitted boards.
class DigitalIoPage : public ConfigPage {
    Q_OBJECT
public:
    DigitalIoPage(const ConfigDocument& doc, QWidget* parent = nullptr);
};

} // namespace dorva::ui
