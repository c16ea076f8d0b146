#pragma once
// "Revisión de ecuaciones": the findings of the review, row by row; double-click or Enter opens
// the row, the status bar counts them after every check (every edit, undo and redo, a new document).

#include "ui/workbench/RowPlaceItems.h"

#include <QDialog>

#include <string>

class QStatusBar;
class QTreeWidget;

namespace dorva::ui {

class DocumentSession;

class EquationReviewWindow : public QDialog {
    Q_OBJECT
public:
    // `folder` gives the working folder, where the linked units' files are read.
    EquationReviewWindow(DocumentSession& session, ShowRow showRow, std::function<std::string()> folder,
                         QWidget* parent = nullptr);

    void showWindow();
    QString statusText() const;

private:
    void rebuild();

    DocumentSession& session_;
    std::function<std::string()> folder_;
    QTreeWidget* findings_;
    QStatusBar* status_;
};

} // namespace dorva::ui
