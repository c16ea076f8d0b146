#pragma once
// A document table as a list view shows it: the row key with its state image, then the visible
// fields in order. The table stays the storage; the model only reads it.

#include "core/document/Table.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace dorva::ui {

class DocumentTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `headers` names the key column and one column per visible field; `table` may be null for a
    // view that other code fills later.
    DocumentTableModel(const Table* table, QStringList headers, QObject* parent = nullptr);

    void reload();
    // Shows these rows (positions) as they are now; the others stay as they were.
    void refreshRows(const std::vector<int>& rows);
    const Table* table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Table* table_;
    QStringList headers_;
};

} // namespace dorva::ui
