/*
 * Sets up the list view over a DocumentTableModel that the view owns. It carries out the
 * row-by-row editing through its mouse and key handlers, and each of them leads to
 * editSelectedRow.
 */
#include "ui/app/PageTableListView.h"

#include "ui/app/DocumentTableModel.h"

#include <QCursor>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace dorva::ui {

PageTableListView::PageTableListView(const QString& name, const Table* table, const QStringList& headers,
                                     QWidget* parent)
    : QTreeView(parent), model_(new DocumentTableModel(table, headers, this)) {
    setObjectName(name);
    setModel(model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; changes come only through the row editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setCursor(Qt::PointingHandCursor);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
}

void PageTableListView::reload() {
    model_->reload();
    fitColumns();
    if (hiddenWhenEmpty_) setVisible(model_->rowCount() > 0);
    // After a reload a focused view selects a row again, so Enter still has a row to edit.
    if (hasFocus()) selectCurrentRow();
}

void PageTableListView::showRows(const std::vector<int>& rows) {
    if (rows.empty()) return;
    model_->refreshRows(rows);
    fitColumns();
}

void PageTableListView::fitColumns() {
    // The last column stretches, so only the others are fitted to their contents; with three
    // columns, columns 0 and 1 are resized.
    for (int c = 0; c + 1 < model_->columnCount(); ++c)
        resizeColumnToContents(c);
}

} // namespace dorva::ui

namespace dorva::ui {

void PageTableListView::setRowEditor(std::function<void(int)> edit) {
    edit_ = std::move(edit);
    // With tracking on, mouseMoveEvent arrives without a button held, and the hover selection
    // depends on that.
    setMouseTracking(true);
}

void PageTableListView::editSelectedRow() {
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (!edit_ || selected.isEmpty()) return;
    const QPoint pointer = QCursor::pos();
    edit_(selected.front().row());
    QCursor::setPos(pointer);
}

void PageTableListView::mouseMoveEvent(QMouseEvent* event) {
    QTreeView::mouseMoveEvent(event);
    if (!edit_) return;
    const QModelIndex under = indexAt(event->position().toPoint());
    viewport()->setCursor(under.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // In single selection, setting the current index also selects the row. It is skipped when the
    // row is already current, so moving within one row changes nothing.
    if (under.isValid() && currentIndex().row() != under.row()) setCurrentIndex(model_->index(under.row(), 0));
}

void PageTableListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    // The base handler runs first, so the click's own selection is in place before the edit.
    if (event->button() == Qt::LeftButton) editSelectedRow();
}

void PageTableListView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // A click selects the row under the pointer itself, and a click beside the rows edits nothing.
    if (event->reason() != Qt::MouseFocusReason) selectCurrentRow();
}

void PageTableListView::selectCurrentRow() {
    // A view that already has a selected row, or that has no rows, is left as it is.
    if (!selectionModel()->selectedRows().isEmpty() || model_->rowCount() == 0) return;
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    setCurrentIndex(model_->index(row, 0));
}

void PageTableListView::keyPressEvent(QKeyEvent* event) {
    // Without an editor, Enter goes to QTreeView as usual.
    if (edit_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        editSelectedRow();
        return;
    }
    QTreeView::keyPressEvent(event);
}

} // namespace dorva::ui
