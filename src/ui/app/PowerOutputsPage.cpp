/*
 * Builds the power outputs page as an inner notebook whose tabs each hold one list view bound to a
 * table of the document. Each view is set to hide while its table is empty.
 */
#include "ui/app/PowerOutputsPage.h"

#include "ui/app/PageTableListView.h"

namespace dorva::ui {

PowerOutputsPage::PowerOutputsPage(const ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageSalidasPotencia", QStringLiteral("Salidas de Potencia"), doc, parent) {
    addInnerNotebook("NotebookSalidasPotencia");
    addListView(addInnerPage("PageEcuacionesyMandos"), "ListViewSalPotEcuyMando", &doc.powerOutputs,
                {"Salida", "Ecuación", "Mando"}, 2200)
        ->setHiddenWhenEmpty(true);
    addListView(addInnerPage("PageMonoestables"), "ListViewMonoestables", &doc.monostables,
                {"Salida", "Tiempo de monoestable (ms)"}, 2700)
        ->setHiddenWhenEmpty(true);
    // Only variants with the wear board get this third tab; the others show two.
    if (doc.variant().hasWearBoard)
        addListView(addInnerPage("PageMemoriayCaptura"), "ListViewMemoriayCaptura", &doc.wearBoard,
                    {"Recurso", QStringLiteral("Identificación")})
            ->setHiddenWhenEmpty(true);
}

} // namespace dorva::ui
