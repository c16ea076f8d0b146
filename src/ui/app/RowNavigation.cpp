/*
 * Maps a row place to its node in the configuration tree and brings the widget that shows it to
 * the front. treePlaceOf is a fixed switch from TableId to a section of an area. selectRow finds
 * the list view whose model shows the place's table, switches every stacked widget between that
 * view and the page, then makes the row current, scrolls to it and focuses it.
 */
#include "ui/app/RowNavigation.h"

#include "ui/app/DocumentTableModel.h"
#include "ui/app/PageTableListView.h"

#include <QStackedWidget>

namespace dorva::ui {
namespace {

// Every section place built here has 2 as its first member. Tables with no section fall to the
// default in treePlaceOf and get {0, -1, -1}.
TreePlace section(int area, int index) { return {2, area, index}; }

// Every stacked page between `widget` and `page` shows the branch that holds it.
void bringForward(QWidget* widget, QWidget* page) {
    // Walks up the parent chain from the widget. Each ancestor whose parent is a QStackedWidget
    // becomes that stack's current page, so nested inner notebooks all switch at once. The walk
    // stops at page, or at the top if page is not an ancestor.
    for (QWidget* w = widget; w && w != page; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) stack->setCurrentWidget(w);
}

// Matches by the table object's address, not by its contents. Returns the first view found, or
// nullptr when no view on the page shows the table.
PageTableListView* viewOf(QWidget* page, const Table* table) {
    for (auto* view : page->findChildren<PageTableListView*>())
        if (view->tableModel()->table() == table) return view;
    return nullptr;
}

void select(QWidget* page, PageTableListView* view, int row) {
    // A missing view turns the whole selection into a no-op.
    if (!view) return;
    bringForward(view, page);
    const QModelIndex index = view->model()->index(row, 0);
    view->setCurrentIndex(index);
    view->scrollTo(index);
    view->setFocus();
}

} // namespace

TreePlace treePlaceOf(const RowPlace& place) {
    switch (place.table) {
    case TableId::Leds: return section(kAreaSignalling, 0);
    case TableId::Annunciator: return section(kAreaSignalling, 1);
    case TableId::Mimic: return section(kAreaSignalling, 2);
    case TableId::Measurement: return section(kAreaSignalling, 3);
    case TableId::PowerOutputs: return section(kAreaPowerOutputs, 0);
    case TableId::DigitalOutputs: return section(kAreaDigitalIo, 1);
    case TableId::RemoteInputTypes: return section(kAreaRemoteIo, 0);
    case TableId::RemoteOutputTypes: return section(kAreaRemoteIo, 1);
    case TableId::Warnings: return section(kAreaEvents, 0);
    case TableId::Messages: return section(kAreaEvents, 1);
    case TableId::Records: return section(kAreaEvents, 2);
    case TableId::OpeningManoeuvres:
    case TableId::ClosingManoeuvres: return section(kAreaSupervision, 1);
    case TableId::CoilInputs: return section(kAreaSupervision, 2);
    default: return {0, -1, -1};
    }
}

void selectRow(QWidget* page, const ConfigDocument& doc, const RowPlace& place) {
    switch (place.kind) {
    case PlaceKind::TableRow:
        select(page, viewOf(page, &tableOf(doc, place.table)), place.position);
        return;
    case PlaceKind::RemoteAssociation:
        // Selecting the output fills its association view.
        select(page, viewOf(page, &doc.remoteOutputTypes), place.position);
        // This runs after the output selection, so the association view already holds that
        // output's variables; place.variable is a row of that view.
        select(page, page->findChild<PageTableListView*>("ListViewEntAsocRed"), place.variable);
        return;
    case PlaceKind::TimingContact: {
        // A timing contact has no row to select, only a label. Any table other than
        // OpeningManoeuvres picks the closing side's label.
        const QString side = place.table == TableId::OpeningManoeuvres ? "Apertura" : "Cierre";
        if (auto* contact = page->findChild<QWidget*>("StaticTextContacto" + side)) {
            bringForward(contact, page);
            contact->setFocus();
        }
        return;
    }
    }
}

} // namespace dorva::ui
