#pragma once
// "Referencias cruzadas": every input identifier in picker order with its uses, a filter, and the
// inputs and equations used nowhere. It follows every edit, undo and redo, and a new document.

#include "ui/workbench/RowPlaceItems.h"

#include <QDialog>

class QLineEdit;
class QTabWidget;
class QTreeWidget;

namespace dorva::ui {

class DocumentSession;

class CrossReferenceWindow : public QDialog {
    Q_OBJECT
public:
    CrossReferenceWindow(DocumentSession& session, ShowRow showRow, QWidget* parent = nullptr);

    void showWindow();

private:
    void rebuild();
    void applyFilter();

    DocumentSession& session_;
    QLineEdit* filter_;
    QTabWidget* tabs_;
    QTreeWidget* uses_;
    QTreeWidget* unused_;
};

} // namespace dorva::ui
