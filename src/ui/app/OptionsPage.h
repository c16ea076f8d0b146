#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// The unit's display options.
class OptionsPage : public ConfigPage {
    Q_OBJECT
public:
    OptionsPage(const ConfigDocument& doc, QWidget* parent = nullptr);
};

} // namespace dorva::ui
