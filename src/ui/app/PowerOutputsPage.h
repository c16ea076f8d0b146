#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// Power output equations and commands, monostables and, where the program has it, the
// wear-calculation board.
class PowerOutputsPage : public ConfigPage {
    Q_OBJECT
public:
    PowerOutputsPage(const ConfigDocument& doc, QWidget* parent = nullptr);
};

} // namespace dorva::ui
