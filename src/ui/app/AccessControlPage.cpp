/*
 * Edits the user table's keys and each user's permission mask. The left list shows the users;
 * moving the current row there chooses a user and shows that user's mask bit by bit as checks in
 * the right list. Clicking an option, or typing a printable character in the list, flips one check
 * and writes the whole mask back to the document. Activating a user row opens the key dialog,
 * which repeats until the key is unique or cancelled. enterPage clears the choice and hides the
 * permissions, and a reload shows the chosen user's permissions again.
 */
#include "ui/app/AccessControlPage.h"

#include "ui/app/PageTableListView.h"
#include "ui/app/ReadOnlyChoices.h"
#include "ui/editing/TFormDialogEditorClaves.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace dorva::ui {
namespace {

const Message kKeyTaken{"La clave ingresada se halla\nasignada a otro usuario.\nPor favor ingrese otra clave",
                        kTitleWarning, MessageIcon::Information, MessageButtons::Ok};

} // namespace

AccessControlPage::AccessControlPage(const ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageControlAcceso", "Control de Acceso", doc, parent) {
    auto* body = new QWidget(this);
    body->setObjectName("NotebookContAcceso");
    setHelpTopic(body, 9600);
    auto* row = new QHBoxLayout(body);
    auto* users = new QWidget(body);
    new QVBoxLayout(users);
    users_ = addListView(users, "ListViewClavesUsuarios", &doc.users, {"Usuario"});
    row->addWidget(users, 1);

    auto* panel = new QWidget(body);
    panel->setObjectName("PanelOpcionesUsuarios");
    setHelpTopic(panel, 9900);
    auto* panelLayout = new QVBoxLayout(panel);
    userTitle_ = makeTitlePanel("PanelNombreUsuario", "Habilitaciones ", panel);
    QStringList options;
    for (const char* caption : kUserOptionCaptions)
        options << toQ(caption);
    permissions_ = makeCheckList("ListViewOpcionesUsuarios", options, panel);
    permissions_->setMaximumHeight(QWIDGETSIZE_MAX);
    permissions_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    for (int i = 0; i < permissions_->count(); ++i)
        permissions_->item(i)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The filter lets typed characters act like clicks, as eventFilter shows.
    permissions_->installEventFilter(this);
    connect(permissions_, &QListWidget::itemClicked, this, &AccessControlPage::ListViewOpcionesUsuariosClick);
    panelLayout->addWidget(userTitle_);
    panelLayout->addWidget(permissions_, 1);
    row->addWidget(panel, 1);
    pageLayout()->addWidget(body, 1);

    users_->setRowEditor([this](int row) { ListViewClavesUsuariosClick(row); });
    // Hover selection moves the current row too, so the permissions follow the pointer.
    connect(users_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) ListViewClavesUsuariosChange(current.row());
            });
    onReload([this] { showPermissions(); });
    enterPage();
}

AccessControlPage::~AccessControlPage() = default;

void AccessControlPage::enterPage() {
    chosenUser_.reset();
    userTitle_->setText("Habilitaciones ");
    permissions_->hide();
}

void AccessControlPage::ListViewClavesUsuariosClick(int row) {
    // The dialog needs the message service, so without it no key can be edited.
    if (row < 0 || row >= static_cast<int>(doc().users.size()) || !fieldEditing().messages) return;
    // The dialog is made on first use and reused afterwards.
    if (!keyDialog_) keyDialog_ = std::make_unique<TFormDialogEditorClaves>(*fieldEditing().messages, this);
    const std::string user = doc().users.rows[static_cast<std::size_t>(row)].key;
    std::string key = doc().users.rows[static_cast<std::size_t>(row)].field(col::user::password);
    for (;;) {
        const auto accepted = keyDialog_->ask(toQ(user), key);
        if (!accepted) return;
        key = *accepted;
        // The key is written even when another user holds it. In that case the warning shows and
        // the dialog reopens with that key filled in.
        apply(rowEdit(doc().variant(), TableId::Users, user, {{col::user::password, key}}));
        bool taken = false;
        for (const Row& other : doc().users.rows)
            taken = taken || (other.key != user && other.field(col::user::password) == key);
        if (!taken) return;
        fieldEditing().messages->show(kKeyTaken);
    }
}

void AccessControlPage::ListViewClavesUsuariosChange(int row) {
    const auto user = static_cast<std::size_t>(row);
    // Choosing the same user again does nothing, and rows beyond the permission table are ignored.
    if (user >= doc().userPermissions.size() || chosenUser_ == user) return;
    chosenUser_ = user;
    userTitle_->setText("Habilitaciones " + toQ(doc().users.rows.at(user).key));
    showPermissions();
}

void AccessControlPage::showPermissions() {
    if (!chosenUser_) return;
    // Bit i stands for option i; for example, a mask of 5 checks options 0 and 2.
    const auto mask = static_cast<unsigned>(doc().userPermissions.at(*chosenUser_));
    showMarks(permissions_, [mask](int i) { return (mask >> i) & 1U; });
    permissions_->show();
    // The first user's permissions are fixed.
    permissions_->setEnabled(*chosenUser_ >= 1);
}

void AccessControlPage::ListViewOpcionesUsuariosClick() {
    QListWidgetItem* item = permissions_->currentItem();
    if (!chosenUser_ || !item) return;
    // The current item is flipped by hand, since the items are not user-checkable.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // The mask is rebuilt from every check, not only the flipped one; for example, checks on items
    // 0 and 2 give 5.
    unsigned mask = 0;
    for (int i = 0; i < permissions_->count(); ++i)
        if (permissions_->item(i)->checkState() == Qt::Checked) mask |= 1U << i;
    // The mask is written as a decimal string under the chosen user's row index.
    applyValue({ValueId::UserPermissions, static_cast<int>(*chosenUser_)}, std::to_string(static_cast<int>(mask)));
}

bool AccessControlPage::eventFilter(QObject* watched, QEvent* event) {
    // Any character typed in the permission list flips the selected item, as a click does.
    if (watched == permissions_ && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty() && static_cast<QKeyEvent*>(event)->text()[0].isPrint()) {
        ListViewOpcionesUsuariosClick();
        // The key is consumed, so the list does not also handle it.
        return true;
    }
    return ConfigPage::eventFilter(watched, event);
}

} // namespace dorva::ui
