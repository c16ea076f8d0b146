#pragma once

#include "ui/app/ConfigPage.h"

namespace dorva::ui {

// Breaker supervision parameters, the opening and closing manoeuvres and the coil supervision.
class SupervisionPage : public ConfigPage {
    Q_OBJECT
public:
    SupervisionPage(ConfigDocument& doc, QWidget* parent = nullptr);
    QTabWidget* coilTabs() const { return coilTabs_; }

private:
    void addManoeuvre(QWidget* page, const QString& side, ManoeuvreOptions ConfigDocument::*manoeuvre,
                      const QString& caption);
    QTabWidget* coilTabs_;
};

} // namespace dorva::ui
