#include "ui/app/EventsPage.h"

namespace dorva::ui {

EventsPage::EventsPage(ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageEventos", QStringLiteral("Administración de Eventos"), doc, parent) {
    addInnerNotebook("NotebookEventos");
    addListView(addInnerPage("PageAdvertencias"), "ListViewAdvertencias", &doc.warnings,
                {"Advertencia", "Ecuacion", "Texto"}, 6200);
    addListView(addInnerPage("PageMensajes"), "ListViewMensajes", &doc.messages, {"Mensaje", "Ecuacion", "Texto"},
                6700);
    addListView(addInnerPage("PageRegistros"), "ListViewRegistros", &doc.records,
                {"Registro", "Ecuacion", "Mando", "Texto", "Flanco"}, 7200);
}

} // namespace dorva::ui
