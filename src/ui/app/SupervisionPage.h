#pragma once

#include "ui/app/ConfigPage.h"
#include "ui/app/PageEditing.h"

namespace dorva::ui {

// Breaker supervision parameters, the opening and closing manoeuvres and the coil supervision.
class SupervisionPage : public ConfigPage {
    Q_OBJECT
public:
    SupervisionPage(const ConfigDocument& doc, const PageEditing& editing, QWidget* parent = nullptr);
    QTabWidget* coilTabs() const { return coilTabs_; }

private:
    // Side 0 opening, 1 closing.
    void addManoeuvre(QWidget* page, int side);
    // ListViewEcuManAperturaClick and ListViewEcuManCierreClick.
    void editManoeuvreEquation(int side, int position);
    // StaticTextContactoApertura / ToolButtonMedTA and StaticTextContactoCierre / ToolButtonMedTC.
    void editTimingContact(int side);
    void ListViewEntBobinaClick(int position);

    PageEditing pageEditing_;
    QTabWidget* coilTabs_;
};

} // namespace dorva::ui
