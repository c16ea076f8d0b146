#pragma once

#include "ui/app/ConfigPage.h"

#include <memory>

class QListWidget;
class QListWidgetItem;

namespace dorva::ui {

class TFormDialogEditorClaves;

// The five users, their keys and their menu permissions.
class AccessControlPage : public ConfigPage {
    Q_OBJECT
public:
    AccessControlPage(const ConfigDocument& doc, QWidget* parent = nullptr);
    ~AccessControlPage() override;
    // The page became the current one: no user is chosen, so no permissions show.
    void enterPage();
    ReportListView* userList() const { return users_; }

    // Asks for the key of the user in `row` until it is one no other user has, or the user cancels.
    void ListViewClavesUsuariosClick(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListViewClavesUsuariosChange(int row);
    void ListViewOpcionesUsuariosClick();
    // The permissions of the user named in the title, as the document holds them.
    void showPermissions();

    ReportListView* users_;
    QLabel* userTitle_;
    QListWidget* permissions_;
    std::unique_ptr<TFormDialogEditorClaves> keyDialog_;
};

} // namespace dorva::ui
