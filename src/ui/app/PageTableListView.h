#pragma once
// The list view of one of a page's document tables (shown as a report-style list). Once given a
// row editor it is edited row by row: the row under the pointer is selected as the pointer moves
// (hand cursor over a row), and a click or Enter edits the selected row; the mouse pointer is put
// back where it was afterwards, whatever the editor did. Taking the focus from the keyboard
// selects its current row (the first when it has none), so Enter edits at once.

#include <QTreeView>

#include <functional>
#include <vector>

namespace dorva {
class Table;
}

namespace dorva::ui {

class DocumentTableModel;

class PageTableListView : public QTreeView {
    Q_OBJECT
public:
    PageTableListView(const QString& name, const Table* table, const QStringList& headers, QWidget* parent = nullptr);

    // Shows the table as it is now. A view of a board-built table is hidden while it has no rows,
    // as the board rebuild leaves it.
    void reload();
    // Shows the rows at these positions as they are now.
    void showRows(const std::vector<int>& rows);
    void setHiddenWhenEmpty(bool hidden) { hiddenWhenEmpty_ = hidden; }
    DocumentTableModel* tableModel() const { return model_; }

    // `edit` receives the position of the row to edit.
    void setRowEditor(std::function<void(int)> edit);
    // Edits the selected row, if there is one.
    void editSelectedRow();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void fitColumns();
    void selectCurrentRow();

    std::function<void(int)> edit_;
    DocumentTableModel* model_;
    bool hiddenWhenEmpty_ = false;
};

} // namespace dorva::ui
