#pragma once

#include "ui/app/ConfigPage.h"

class QListWidget;

namespace dorva::ui {

// The five users and their menu permissions.
class AccessControlPage : public ConfigPage {
    Q_OBJECT
public:
    AccessControlPage(ConfigDocument& doc, QWidget* parent = nullptr);
    // The page became the current one: no user is chosen, so no permissions show.
    void enterPage();

private:
    QLabel* userTitle_;
    QListWidget* permissions_;
};

} // namespace dorva::ui
