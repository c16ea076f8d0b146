#pragma once

#include "ui/app/ConfigPage.h"

#include <cstddef>
#include <memory>
#include <optional>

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
    PageTableListView* userList() const { return users_; }

    // Asks for the key of the user in `row` until it is one no other user has, or the user cancels.
    void ListViewClavesUsuariosClick(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListViewClavesUsuariosChange(int row);
    void ListViewOpcionesUsuariosClick();
    // The permissions of the chosen user, as the document holds them.
    void showPermissions();

    PageTableListView* users_;
    QLabel* userTitle_;
    QListWidget* permissions_;
    std::unique_ptr<TFormDialogEditorClaves> keyDialog_;
    // Row of the user whose permissions show (user n is row n - 1); none when the page was entered.
    std::optional<std::size_t> chosenUser_;
};

} // namespace dorva::ui
