/*
 * Builds the remote I/O page as an inner notebook with three pages: the remote input types with a
 * description view below them, the remote output types with an association view below them, and
 * the node's Location field. The two upper views show document tables directly. The two lower
 * views show the page's own descriptionRows_ and associationRows_, which stay empty until the
 * selected input or output fills them.
 */
#include "ui/app/RemoteIoPage.h"

#include "core/logic/fields/DisplayText.h"
#include "ui/app/PageTableListView.h"
#include "ui/platform/HelpTopics.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace dorva::ui {
RemoteIoPage::RemoteIoPage(const ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageIORemotas", QStringLiteral("Entradas Salidas Remotas"), doc, parent) {
    addInnerNotebook("NotebookIORemotas");

    QWidget* inputs = addInnerPage("PanelBkgrEntRem");
    setHelpTopic(inputs, 5100);
    addListView(inputs, "ListViewEntRemTipo", &doc.remoteInputTypes,
                {"Entrada", "Tipo", "Origen", "Location String", "Archivo"}, 5200);
    inputs->layout()->addWidget(makeTitlePanel("PanelTituloAlias", QStringLiteral("Descripción variables"), inputs));
    // Filled for the selected remote input by the remote-variable editing.
    addListView(inputs, "ListViewEntRemDescripcion", &descriptionRows_, {"Entrada", "Alias"}, 5300);

    QWidget* outputs = addInnerPage("PanelBkgrSalRem");
    setHelpTopic(outputs, 5400);
    addListView(outputs, "ListViewTiposSalRed", &doc.remoteOutputTypes, {"Salida", "Tipo"}, 5500);
    outputs->layout()->addWidget(makeTitlePanel("PanelEntAsoc", "Entradas asociadas", outputs));
    addListView(outputs, "ListViewEntAsocRed", &associationRows_, {"Variable", "Asociada a:"}, 5600);

    QWidget* node = addInnerPage("PageDatosNodo");
    auto* group = new QGroupBox("Location", node);
    group->setObjectName("GroupBoxLocation");
    setHelpTopic(group, 5700);
    auto* grid = new QGridLayout(group);
    // The field is sized by kLocationWidth and checked by checkDisplayText against the same
    // constant, so its width and its rule follow one value.
    addRuledField(grid, "EditLocation", "Texto que permite identificar al equipo", {ValueId::Location}, kLocationWidth,
                  RuledField::Keys::Text, [](const std::string& t) { return checkDisplayText(t, kLocationWidth); });
    // Column 2 takes the spare width, which keeps the label and field packed at the left of the
    // group.
    grid->setColumnStretch(2, 1);
    node->layout()->addWidget(group);
    // The stretch below the group keeps the Location box at the top of the page instead of spread
    // over its height.
    static_cast<QBoxLayout*>(node->layout())->addStretch(1);
}

} // namespace dorva::ui
