#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// Remote input and output types, their variable views and the node location.
class RemoteIoPage : public ConfigPage {
    Q_OBJECT
public:
    RemoteIoPage(ConfigDocument& doc, QWidget* parent = nullptr);
};

} // namespace dorva::ui
