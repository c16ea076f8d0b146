#include "ui/app/SignallingPage.h"

#include "core/logic/fields/DisplayText.h"
#include "core/logic/fields/PlainIntegerField.h"

#include "ui/app/ReadOnlyChoices.h"
#include "ui/app/ReportListView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QTabWidget>

namespace dorva::ui {

SignallingPage::SignallingPage(ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageSenalizacion", QStringLiteral("Señalización"), doc, parent) {
    addInnerNotebook("NotebookSenalizacion");
    addListView(addInnerPage("PageLeds"), "ListViewEcuLeds", &doc.leds, {"Led", "Ecuación", "Modo de Operación"}, 400);
    addListView(addInnerPage("PageAnunciador"), "ListViewAnunciador", &doc.annunciator,
                {"Elemento", "Entrada Asociada", "Descripción"}, 1000);

    mimicTabs_ = addTabs(addInnerPage("PageMimico"), "PageControlMimico", 1200);
    addListView(addTab(mimicTabs_, "TabSheetEcuacionesMimico", "Ecuaciones"), "ListViewEcuacionesMimico", &doc.mimic,
                {"Elemento", "Ecuación", "Descripción"});
    QWidget* options = addTab(mimicTabs_, "TabSheetOpcionesMimico", "Opciones");
    auto* grid = new QGridLayout;
    addRuledField(grid, "EditTituloMimico", QStringLiteral("Título del mímico :"), {ValueId::MimicTitle},
                  kMimicTitleWidth, RuledField::Keys::Text,
                  [](const std::string& t) { return checkDisplayText(t, kMimicTitleWidth); });
    addRuledField(grid, "EditTiempoAdv", QStringLiteral("Tiempo de Advertencias :"), {ValueId::MimicWarningTime}, 3,
                  RuledField::Keys::Numeric,
                  [](const std::string& t) { return checkPlainInteger(PlainIntegerField::WarningTime, t); });
    grid->addWidget(new QLabel(QStringLiteral("segundos")), grid->rowCount() - 1, 2);
    auto* earthing = makeCheckList("CheckListBoxSeccionador", {"NO", "SI"}, options);
    auto* diagram = makeCheckList("CheckListBoxTirel", {"Mimico 1", "Mimico 2"}, options);
    grid->addWidget(new QLabel(QStringLiteral("Seccionador de puesta a tierra :")), grid->rowCount(), 0);
    grid->addWidget(earthing, grid->rowCount() - 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Diagrama unifilar :")), grid->rowCount(), 0);
    grid->addWidget(diagram, grid->rowCount() - 1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    static_cast<QBoxLayout*>(options->layout())->addLayout(grid);
    onReload([this, earthing, diagram] {
        const auto& m = this->doc().mimicOptions;
        showMarks(earthing, [&m](int i) { return i == 0 ? m.earthingNo : m.earthingSi; });
        showMarks(diagram, [&m](int i) { return i == 0 ? m.diagram1 : m.diagram2; });
    });

    addListView(addInnerPage("PageMedicion"), "ListViewMedicion", &doc.measurement,
                {"Elemento", "Entrada Asociada", "Valor Máximo (A)"}, 1600);
}

} // namespace dorva::ui
