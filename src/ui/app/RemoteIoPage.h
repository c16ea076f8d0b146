#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// Remote input and output types, their variable views and the node location.
class RemoteIoPage : public ConfigPage {
    Q_OBJECT
public:
    RemoteIoPage(const ConfigDocument& doc, QWidget* parent = nullptr);

    // The rows of the two detail views: the variables of the selected remote input or output.
    Table& descriptionRows() { return descriptionRows_; }
    Table& associationRows() { return associationRows_; }

private:
    Table descriptionRows_, associationRows_;
};

} // namespace dorva::ui
