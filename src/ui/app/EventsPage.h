#pragma once

#include "ui/app/ConfigPage.h"
#include "ui/app/PageEditing.h"

namespace dorva::ui {

class SignalTextDialog;

// Warnings, messages and event records.
class EventsPage : public ConfigPage {
    Q_OBJECT
public:
    EventsPage(const ConfigDocument& doc, const PageEditing& editing, QWidget* parent = nullptr);

private:
    // ListViewAdvertenciasClick and ListViewMensajesClick: the same steps on their own table.
    void editSignalText(TableId table, SignalTextDialog* dialog, int position);
    void ListViewRegistrosClick(int position);

    PageEditing pageEditing_;
};

} // namespace dorva::ui
