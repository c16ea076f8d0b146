#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// Warnings, messages and event records.
class EventsPage : public ConfigPage {
    Q_OBJECT
public:
    EventsPage(ConfigDocument& doc, QWidget* parent = nullptr);
};

} // namespace dorva::ui
