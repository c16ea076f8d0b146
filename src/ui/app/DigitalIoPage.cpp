/*
 * Builds the digital I/O page: an inner notebook with one page listing the digital inputs and one
 * listing the digital outputs. Each list hides itself while its table is empty. BoardTablesEditing
 * finds these lists by object name, so the names must stay matched.
 */
#include "ui/app/DigitalIoPage.h"

#include "ui/app/PageTableListView.h"

namespace dorva::ui {

DigitalIoPage::DigitalIoPage(const ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageIODigitales", QStringLiteral("Entradas Salidas Digitales"), doc, parent) {
    addInnerNotebook("NotebookIOdigital");
    addListView(addInnerPage("PageEntradasDigitales"), "ListViewEntradasDigitales", &doc.digitalInputs,
                {"Entrada", "Tiempo de Filtro (ms)", QStringLiteral("Descripción")}, 3100)
        ->setHiddenWhenEmpty(true);
    addListView(addInnerPage("PageSalidasDigitales"), "ListViewSalDigEcuValDef", &doc.digitalOutputs,
                {"Salida", QStringLiteral("Ecuación"), "Valor por defecto"}, 3800)
        ->setHiddenWhenEmpty(true);
}

} // namespace dorva::ui
