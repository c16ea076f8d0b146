#pragma once
// Choosing the working folder: a folder list with its path, and the drive list.

#include <QDialog>

#include <optional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

namespace dorva::ui {

class TDialogoSeleccionDirectorio : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoSeleccionDirectorio(QWidget* parent = nullptr);
    // Points the list at `folder`; false when it is no folder that exists.
    bool setDirectory(const QString& folder);
    QString directory() const;
    // The chosen folder when accepted.
    std::optional<QString> ask(const QString& folder);

private:
    void DriveComboBox1Change(int index);
    QFileSystemModel* model_;
    QTreeView* list_;
    QLabel* path_;
    QComboBox* drives_;
    QString directory_;
};

} // namespace dorva::ui
