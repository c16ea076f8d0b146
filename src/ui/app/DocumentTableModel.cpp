/*
 * Presents a document Table to Qt views as a read-only model. Column 0 shows the row's key with
 * its state icon, and column n shows field n - 1. The model only points at the table and reads it
 * on every query, so reload() just resets the views and refreshRows() signals the changed rows.
 */
#include "ui/app/DocumentTableModel.h"

#include "ui/app/StateIcons.h"
#include "ui/platform/QtText.h"

namespace dorva::ui {

DocumentTableModel::DocumentTableModel(const Table* table, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), table_(table), headers_(std::move(headers)) {}

void DocumentTableModel::reload() {
    // The reset holds no work between its two calls; it makes views requery everything from the
    // table.
    beginResetModel();
    endResetModel();
}

void DocumentTableModel::refreshRows(const std::vector<int>& rows) {
    const int last = columnCount() - 1;
    // Positions outside the current row count are skipped.
    for (int row : rows)
        if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, last));
}

int DocumentTableModel::rowCount(const QModelIndex& parent) const {
    // A null table gives zero rows.
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->size());
}

int DocumentTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant DocumentTableModel::data(const QModelIndex& index, int role) const {
    if (!table_ || !index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = table_->rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DecorationRole && index.column() == 0) return StateIcons::icon(row.icon);
    if (role != Qt::DisplayRole) return {};
    if (index.column() == 0) return toQ(row.key);
    const auto field = static_cast<std::size_t>(index.column() - 1);
    // A short row shows blanks. For example, a row with two fields shows an empty cell in column
    // 3, since it asks for field 2.
    return field < row.fields.size() ? toQ(row.fields[field]) : QString();
}

QVariant DocumentTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Sections past the last header give no caption.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size()) return headers_[section];
    return {};
}

} // namespace dorva::ui
