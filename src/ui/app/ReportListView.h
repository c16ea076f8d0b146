#pragma once
// A report-style list view over one document table.

#include <QTreeView>

namespace dorva {
class Table;
}

namespace dorva::ui {

class DocumentTableModel;

class ReportListView : public QTreeView {
    Q_OBJECT
public:
    ReportListView(const QString& name, const Table* table, const QStringList& headers, QWidget* parent = nullptr);

    // Shows the table as it is now. A view of a board-built table is hidden while it has no rows,
    // as the board rebuild leaves it.
    void reload();
    void setHiddenWhenEmpty(bool hidden) { hiddenWhenEmpty_ = hidden; }
    DocumentTableModel* tableModel() const { return model_; }

private:
    DocumentTableModel* model_;
    bool hiddenWhenEmpty_ = false;
};

} // namespace dorva::ui
