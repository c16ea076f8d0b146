/*
 * Serves the core's RecordTable to a Qt view, reading each cell from the table when asked. The
 * table is owned by value. sortBy reorders it through the ordering and moves the persistent
 * indexes to their records' new rows. Captions come from the ordering, so they change with each
 * sort and each new list.
 */
#include "ui/records/RecordsTableModel.h"

#include "ui/platform/QtText.h"

#include <unordered_map>

namespace dorva::ui {

void RecordsTableModel::setRecords(RecordTable records) {
    beginResetModel();
    records_ = std::move(records);
    // A new list has no sorted column. The header is refreshed so that its captions lose any sort
    // mark.
    ordering_.clearSortedColumn();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void RecordsTableModel::sortBy(RecordColumn column, const TextComparison& compare) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // oldPlaces[place] is the old row of the record now at row `place`.
    const auto oldPlaces = ordering_.sortBy(column, records_, compare);
    std::unordered_map<std::uint32_t, int> newRow;
    // Only rows held by persistent indexes are tracked. Example: with oldPlaces {2, 0, 1}, an
    // index on old row 0 moves to row 1.
    for (const QModelIndex& index : before)
        newRow.emplace(static_cast<std::uint32_t>(index.row()), -1);
    for (std::size_t place = 0; place < oldPlaces.size() && !newRow.empty(); ++place)
        if (const auto moved = newRow.find(oldPlaces[place]); moved != newRow.end())
            moved->second = static_cast<int>(place);
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after << this->index(newRow.at(static_cast<std::uint32_t>(index.row())), index.column());
    // Each persistent index keeps its column and takes its record's new row.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int RecordsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int RecordsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kRecordColumnCaptions.size());
}

QVariant RecordsTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || static_cast<std::size_t>(index.row()) >= records_.size())
        return {};
    // The four shown columns are the record's first four fields.
    return toQ(records_.field(static_cast<std::size_t>(index.row()), static_cast<RecordField>(index.column())));
}

QVariant RecordsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // The ordering's captions, which may mark the sorted column.
    return toQ(ordering_.captions()[static_cast<std::size_t>(section)]);
}

} // namespace dorva::ui
