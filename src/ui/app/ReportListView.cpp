/*
 * Shows one document table as a flat, read-only, single-selection list through a
 * DocumentTableModel that the view owns. reload() refreshes the model, fits the columns and can
 * hide the view while the table has no rows.
 */
#include "ui/app/ReportListView.h"

#include "ui/app/DocumentTableModel.h"

#include <QHeaderView>

namespace dorva::ui {

ReportListView::ReportListView(const QString& name, const Table* table, const QStringList& headers, QWidget* parent)
    : QTreeView(parent), model_(new DocumentTableModel(table, headers, this)) {
    setObjectName(name);
    setModel(model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setCursor(Qt::PointingHandCursor);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
}

void ReportListView::reload() {
    model_->reload();
    // Every column but the last is fitted to its contents. The last column is left to the header's
    // stretch.
    for (int c = 0; c + 1 < model_->columnCount(); ++c)
        resizeColumnToContents(c);
    if (hiddenWhenEmpty_) setVisible(model_->rowCount() > 0);
}

} // namespace dorva::ui
