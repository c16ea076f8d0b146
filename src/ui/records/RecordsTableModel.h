#pragma once
// The records list as a model over the core's record table: the four shown columns of each record,
// read from the table when the view asks for them, and the ordering's captions.

#include "core/records/RecordOrdering.h"

#include <QAbstractTableModel>

namespace dorva::ui {

class RecordsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A newly read list, in file order with plain captions.
    void setRecords(RecordTable records);
    const RecordTable& records() const { return records_; }

    // A column click: sorts as the ordering does. The persistent indexes (the view's selection and
    // current record) follow their records to their new rows.
    void sortBy(RecordColumn column, const TextComparison& compare);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    RecordTable records_;
    RecordOrdering ordering_;
};

} // namespace dorva::ui
