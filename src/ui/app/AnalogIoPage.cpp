#include "ui/app/AnalogIoPage.h"

#include "ui/app/ReportListView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>

namespace dorva::ui {

AnalogIoPage::AnalogIoPage(ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageIOAnalogicas", QStringLiteral("Entradas Salidas Analógicas"), doc, parent) {
    addInnerNotebook("NotebookIOAnalog");
    inputTabs_ = addTabs(addInnerPage("PageEntradasAnalogicas"), "PageControlEntradasAnalogicas", 4400);
    addListView(addTab(inputTabs_, "TabSheetAlias", "Alias", 4500), "ListViewEntradasAnalogicas", &doc.analogInputs,
                {"Entrada", "Alias"}, 4500);
    QWidget* options = addTab(inputTabs_, "TabSheetOpcEntAnalog", "Opciones", 4700);
    auto* grid = new QGridLayout;
    addField(
        grid, "EditINom", "Corriente Nominal :", [](const ConfigDocument& d) { return d.analogOptions.nominalCurrent; },
        4);
    grid->addWidget(new QLabel("A"), grid->rowCount() - 1, 2);
    addField(
        grid, "EditIfIxInf", "Umb IfIx Inf:", [](const ConfigDocument& d) { return d.analogOptions.ifIxLower; }, 4);
    addLabel(grid, grid->rowCount() - 1, 2, "LabelLimIfIxInf",
             [](const ConfigDocument& d) { return d.labels.ifIxInf; });
    addField(
        grid, "EditIfIxSup", "Umb IfIx Sup:", [](const ConfigDocument& d) { return d.analogOptions.ifIxUpper; }, 4);
    addLabel(grid, grid->rowCount() - 1, 2, "LabelLimIfIxSup",
             [](const ConfigDocument& d) { return d.labels.ifIxSup; });
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    static_cast<QBoxLayout*>(options->layout())->addLayout(grid);
    // The analog inputs exist only with a KNC-25 board; the board rebuild leaves their rows.
    onReload([this, &doc] { inputTabs_->setVisible(!doc.analogInputs.empty()); });

    addListView(addInnerPage("PageSalidasAnalogicas"), "ListViewSalidasAnalogicas", &doc.analogOutputs,
                {"Salida", "Entrada Asociada"}, 4800)
        ->setHiddenWhenEmpty(true);
}

} // namespace dorva::ui
