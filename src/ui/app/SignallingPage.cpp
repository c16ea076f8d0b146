/*
 * Builds the signalling page: LED, annunciator, mimic-equation and measurement list views, plus a
 * mimic options tab with two ruled fields and two single-mark check lists. Each row editor opens a
 * dialog and applies an accepted result as one rowEdit through the session; cancelling changes
 * nothing. The check lists are not document views: showMimicMarks copies doc().mimicOptions into
 * them on every reload with their signals blocked. A user's click goes through clickMimicOption,
 * which may ask a question before its edit is applied.
 */
#include "ui/app/SignallingPage.h"

#include "core/logic/fields/DisplayText.h"
#include "core/logic/fields/PlainIntegerField.h"
#include "ui/app/PageTableListView.h"
#include "ui/app/ProgramDialogs.h"
#include "ui/app/ReadOnlyChoices.h"
#include "ui/document/DocumentSession.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormMedicion.h"
#include "ui/editing/TFormModoEcuLeds.h"
#include "ui/editing/TFormSeleccEntradasDigitales.h"
#include "ui/platform/MessageService.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

namespace dorva::ui {

SignallingPage::SignallingPage(const ConfigDocument& doc, const PageEditing& editing, QWidget* parent)
    : ConfigPage("PageSenalizacion", QStringLiteral("Señalización"), doc, parent), pageEditing_(editing) {
    addInnerNotebook("NotebookSenalizacion");
    addListView(addInnerPage("PageLeds"), "ListViewEcuLeds", &doc.leds, {"Led", "Ecuación", "Modo de Operación"}, 400)
        ->setRowEditor([this](int row) { ListViewEcuLedsClick(row); });
    addListView(addInnerPage("PageAnunciador"), "ListViewAnunciador", &doc.annunciator,
                {"Elemento", "Entrada Asociada", "Descripción"}, 1000)
        ->setRowEditor([this](int row) { ListViewAnunciadorClick(row); });

    mimicTabs_ = addTabs(addInnerPage("PageMimico"), "PageControlMimico", 1200);
    addListView(addTab(mimicTabs_, "TabSheetEcuacionesMimico", "Ecuaciones"), "ListViewEcuacionesMimico", &doc.mimic,
                {"Elemento", "Ecuación", "Descripción"})
        ->setRowEditor([this](int row) { ListViewEcuacionesMimicoClick(row); });
    QWidget* options = addTab(mimicTabs_, "TabSheetOpcionesMimico", "Opciones");
    auto* grid = new QGridLayout;
    addRuledField(grid, "EditTituloMimico", QStringLiteral("Título del mímico :"), {ValueId::MimicTitle},
                  kMimicTitleWidth, RuledField::Keys::Text,
                  [](const std::string& t) { return checkDisplayText(t, kMimicTitleWidth); });
    QLineEdit* warningTime = addRuledField(grid, "EditTiempoAdv", QStringLiteral("Tiempo de Advertencias :"), {ValueId::MimicWarningTime}, 3,
                  RuledField::Keys::Numeric,
                  [](const std::string& t) { return checkPlainInteger(PlainIntegerField::WarningTime, t); });
    // The unit stands right after its short field, not after the widest field of the column.
    auto* timeRow = new QHBoxLayout;
    // The field is taken out of the grid cell addRuledField gave it. It is put back inside a row
    // layout with its unit, in the same grid row.
    grid->removeWidget(warningTime);
    timeRow->addWidget(warningTime);
    timeRow->addWidget(new QLabel(QStringLiteral("segundos")));
    timeRow->addStretch(1);
    // rowCount() - 1 is the last grid row, the one the warning-time field was just added to, so
    // the row layout takes its place in column 1.
    grid->addLayout(timeRow, grid->rowCount() - 1, 1);
    earthing_ = makeCheckList("CheckListBoxSeccionador", {"NO", "SI"}, options);
    diagram_ = makeCheckList("CheckListBoxTirel", {"Mimico 1", "Mimico 2"}, options);
    // Each caption is added at rowCount(), which opens a new row. Its list then goes at rowCount()
    // - 1, the same new row, in column 1.
    grid->addWidget(new QLabel(QStringLiteral("Seccionador de puesta a tierra :")), grid->rowCount(), 0);
    grid->addWidget(earthing_, grid->rowCount() - 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Diagrama unifilar :")), grid->rowCount(), 0);
    grid->addWidget(diagram_, grid->rowCount() - 1, 1);
    grid->setColumnStretch(3, 1);
    // The stretch goes in the row after the last one, which keeps the rows packed at the top of
    // the tab.
    grid->setRowStretch(grid->rowCount(), 1);
    static_cast<QBoxLayout*>(options->layout())->addLayout(grid);
    // Both lists are set up the same way. The kind captured in each lambda tells
    // CheckListBoxClickCheck which option pair was clicked.
    for (auto [list, kind] : {std::pair{earthing_, MimicList::Earthing}, std::pair{diagram_, MimicList::Diagram}}) {
        makeCheckable(list);
        // The page watches the lists' focus changes in eventFilter.
        list->installEventFilter(this);
        connect(list, &QListWidget::itemChanged, this,
                [this, kind](QListWidgetItem* item) { CheckListBoxClickCheck(kind, item); });
    }
    // The lists are not bound to the document, so each reload must copy the marks into them again.
    onReload([this] { showMimicMarks(); });

    addListView(addInnerPage("PageMedicion"), "ListViewMedicion", &doc.measurement,
                {"Elemento", "Entrada Asociada", "Valor Máximo (A)"}, 1600)
        ->setRowEditor([this](int row) { ListViewMedicionClick(row); });
}

void SignallingPage::showMimicMarks() {
    const auto& m = doc().mimicOptions;
    // The blockers keep showMarks' check-state changes from emitting itemChanged. Otherwise each
    // redraw would run CheckListBoxClickCheck and apply edits.
    const QSignalBlocker earthingBlocker(earthing_);
    const QSignalBlocker diagramBlocker(diagram_);
    // Item 0 shows the first flag of each pair and item 1 shows the second.
    showMarks(earthing_, [&m](int i) { return i == 0 ? m.earthingNo : m.earthingSi; });
    showMarks(diagram_, [&m](int i) { return i == 0 ? m.diagram1 : m.diagram2; });
}

void SignallingPage::ListViewEcuLedsClick(int position) {
    using namespace col::led;
    const Row& row = doc().leds.rows.at(static_cast<std::size_t>(position));
    const auto accepted =
        pageEditing_.dialogs.modoEcuLeds->ask(position, {row.field(text), row.field(mode), row.field(code)});
    if (!accepted) return;
    // All three columns go into one rowEdit, so the change is a single session step.
    pageEditing_.session.apply(rowEdit(doc().variant(), TableId::Leds, row.key,
                                       {{text, accepted->equation}, {mode, accepted->mode}, {code, accepted->code}}));
}

void SignallingPage::ListViewAnunciadorClick(int position) {
    using namespace col::annunciator;
    const Row& row = doc().annunciator.rows.at(static_cast<std::size_t>(position));
    const auto picked = pageEditing_.dialogs.seleccEntradasDigitales->ask(row.field(text), 15);
    if (!picked) return;
    pageEditing_.session.apply(
        rowEdit(doc().variant(), TableId::Annunciator, row.key, {{text, picked->text}, {code, picked->code}}));
}

void SignallingPage::ListViewEcuacionesMimicoClick(int position) {
    using namespace col::mimic;
    // When mimicRowRefusal returns a message, it is shown and the equation dialog is never opened.
    if (const auto refusal = mimicRowRefusal(doc(), position)) {
        pageEditing_.messages.show(*refusal);
        return;
    }
    const Row& row = doc().mimic.rows.at(static_cast<std::size_t>(position));
    // The equation number comes from the variant for this row position, and the starting text
    // comes from the row.
    const auto accepted =
        pageEditing_.dialogs.editorEcuaciones->ask(doc().variant().mimicEquation(position), row.field(text));
    if (!accepted) return;
    pageEditing_.session.apply(
        rowEdit(doc().variant(), TableId::Mimic, row.key, {{text, accepted->text}, {code, accepted->code}}));
}

void SignallingPage::ListViewMedicionClick(int position) {
    using namespace col::measurement;
    const Row& row = doc().measurement.rows.at(static_cast<std::size_t>(position));
    const auto accepted =
        pageEditing_.dialogs.medicion->ask(row.key, {row.field(text), row.field(code), row.field(maximum)});
    if (!accepted) return;
    pageEditing_.session.apply(
        rowEdit(doc().variant(), TableId::Measurement, row.key,
                {{text, accepted->input}, {code, accepted->code}, {maximum, accepted->maximum}}));
}

void SignallingPage::CheckListBoxClickCheck(MimicList list, QListWidgetItem* item) {
    // index is the clicked item's row in its list: 0 for the first item and 1 for the second.
    QListWidget* widget = list == MimicList::Earthing ? earthing_ : diagram_;
    const int index = widget->row(item);
    const MimicOptionClick click = clickMimicOption(doc(), list, index);
    // With no question the click counts as agreed. With a question, only a Yes answer agrees. The
    // edit is applied only when the rule supplies one and the click is agreed.
    const bool agreed = !click.question || pageEditing_.messages.show(*click.question) == MessageAnswer::Yes;
    if (click.edit && agreed) pageEditing_.session.apply(*click.edit);
    // A click always leaves the item checked, unless the user said No.
    showMimicMarks();
    // After a No, the current row moves to the other item, for example from 1 to 0.
    if (!agreed) widget->setCurrentRow(1 - index);
}

bool SignallingPage::eventFilter(QObject* watched, QEvent* event) {
    // Entering a list highlights its checked item; leaving it leaves nothing highlighted.
    if (auto* list = qobject_cast<QListWidget*>(watched); list == earthing_ || list == diagram_) {
        if (event->type() == QEvent::FocusIn) {
            // The scan runs from the last item down, so it ends on the lowest checked index. With
            // nothing checked, checked stays -1 and no row becomes current.
            int checked = -1;
            for (int i = list->count() - 1; i >= 0; --i)
                if (list->item(i)->checkState() == Qt::Checked) checked = i;
            list->setCurrentRow(checked);
        } else if (event->type() == QEvent::FocusOut) {
            list->setCurrentRow(-1);
            list->clearSelection();
        }
    }
    // No event is consumed here. Every event goes on to the base filter.
    return ConfigPage::eventFilter(watched, event);
}

} // namespace dorva::ui
