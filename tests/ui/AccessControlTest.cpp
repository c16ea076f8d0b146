// The access-control page: keys through their dialog with the uniqueness loop, held scrambled, and
// the permission list following the chosen user.

#include "FieldTyping.h"
#include "ProgramFixture.h"

#include "core/document/KeyScrambling.h"
#include "ui/app/AccessControlPage.h"
#include "ui/app/PageTableListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// Message expected when a key already belongs to another user. The taken-key test compares it
// whole against the shown message, so its text, title, icon and buttons must all match.
const Message kKeyTaken{"La clave ingresada se halla\nasignada a otro usuario.\nPor favor ingrese otra clave",
                        "Advertencia", MessageIcon::Information, MessageButtons::Ok};

// Finds the page, its title label and its permission list by object name, and holds the program's
// document. The constructor dereferences `page`, so the main window must contain a page with that
// name.
struct AccessPage {
    explicit AccessPage(ProgramFixture& program)
        : page(program.main().findChild<AccessControlPage*>("PageControlAcceso")),
          title(page->findChild<QLabel*>("PanelNombreUsuario")),
          permissions(page->findChild<QListWidget*>("ListViewOpcionesUsuarios")), doc(program.doc()) {
        reveal(page->userList());
    }
    // One-based: user(2) is rows[1]. at() throws for a number outside the table.
    const Row& user(int n) const { return doc.users.rows.at(static_cast<std::size_t>(n - 1)); }
    // Also one-based: choose(1) makes model row 0 current. Setting the current index is what makes
    // the page update its title and permission list.
    void choose(int n) const {
        page->userList()->setCurrentIndex(page->userList()->model()->index(n - 1, 0));
    }
    AccessControlPage* page;
    QLabel* title;
    QListWidget* permissions;
    ConfigDocument& doc;
};

// Types `key` into the next key dialog and ends it with Aceptar; `then` runs on the one after.
void typeKey(const QString& key, std::function<void(QDialog*)> then = {}) {
    // `then` is registered before Aceptar is clicked. The click itself can open the next dialog,
    // so a handler registered later would miss it.
    ProgramFixture::whenModal([key, then](QDialog* dialog) {
        if (then) ProgramFixture::whenModal(then);
        auto* field = dialog->findChild<QLineEdit*>("EditClave");
        // Selecting all first makes the typed key replace whatever the field already shows instead
        // of being appended to it.
        field->selectAll();
        typeText(field, key);
        dialog->findChild<QPushButton*>("Button2")->click();
    });
}

// ListViewClavesUsuariosClick takes a zero-based row while user() is one-based, so clicking 1 sets
// the key of user(2).
TEST(AccessControl, UniqueKeyIsStoredScrambledAndClearsItsMark) {
    ProgramFixture program;
    program.newDocument();
    AccessPage access(program);
    typeKey("1234");
    access.page->ListViewClavesUsuariosClick(1);
    EXPECT_EQ(access.user(2).field(col::user::password), scramble("1234"));
    EXPECT_NE(access.user(2).field(col::user::password), "1234");
    // User 2, now holding a unique key, shows icon 0. Every other user keeps icon 1.
    EXPECT_EQ(access.user(2).icon, 0);
    for (int n : {1, 3, 4, 5})
        EXPECT_EQ(access.user(n).icon, 1) << n;
    EXPECT_TRUE(program.messages.shown.empty());
}

// The second click targets row 2, which is user(3). Typing the key already held by user(2) shows
// kKeyTaken and reopens the dialog with the typed text. Cancelling leaves user(3) holding the
// scrambled duplicate, and both users stay marked with icon 1.
TEST(AccessControl, TakenKeyReopensTheDialogAndCancelLeavesTheDuplicateMarked) {
    ProgramFixture program;
    program.newDocument();
    AccessPage access(program);
    typeKey("1234");
    access.page->ListViewClavesUsuariosClick(1);

    QString reopenedWith;
    typeKey("1234", [&reopenedWith](QDialog* again) {
        reopenedWith = again->findChild<QLineEdit*>("EditClave")->text();
        again->findChild<QPushButton*>("Button3")->click();
    });
    access.page->ListViewClavesUsuariosClick(2);
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0], kKeyTaken);
    EXPECT_EQ(reopenedWith, "1234");
    EXPECT_EQ(access.user(3).field(col::user::password), scramble("1234"));
    EXPECT_EQ(access.user(2).icon, 1);
    EXPECT_EQ(access.user(3).icon, 1);
}

TEST(AccessControl, ShortKeyIsPaddedAndShownTrimmedOnReopening) {
    ProgramFixture program;
    program.newDocument();
    AccessPage access(program);
    typeKey("ab");
    access.page->ListViewClavesUsuariosClick(3);
    // A two-character key is padded with spaces to four before scrambling, so "ab" is stored as
    // scramble("ab  ").
    EXPECT_EQ(access.user(4).field(col::user::password), scramble("ab  "));

    QString shown, selected;
    // The reopening dialog is only read, then cancelled, so the stored key stays as it is.
    ProgramFixture::whenModal([&shown, &selected](QDialog* dialog) {
        auto* field = dialog->findChild<QLineEdit*>("EditClave");
        shown = field->text();
        selected = field->selectedText();
        dialog->findChild<QPushButton*>("Button3")->click();
    });
    access.page->ListViewClavesUsuariosClick(3);
    EXPECT_EQ(shown, "ab");
    EXPECT_EQ(selected, "ab");
}

TEST(AccessControl, KeyOutsidePrintableRangeIsRefusedInTheDialog) {
    ProgramFixture program;
    program.newDocument();
    AccessPage access(program);
    // Taken before the attempt so the check does not depend on the value a new document starts
    // with.
    const std::string before = access.user(2).field(col::user::password);
    // The dialog stays open after the refusal; then it is cancelled.
    typeKey(QString::fromUtf8("ñ1"), [](QDialog* still) { still->findChild<QPushButton*>("Button3")->click(); });
    access.page->ListViewClavesUsuariosClick(1);
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].title, "Advertencia");
    EXPECT_EQ(access.user(2).field(col::user::password), before);
}

// Before any user is chosen, the title ends in a bare space and the list is hidden. User 1's list
// shows every permission checked but disabled. User 3's list is enabled with its first item
// unchecked. enterPage hides the list again.
TEST(AccessControl, PermissionsFollowTheChosenUser) {
    ProgramFixture program;
    program.newDocument();
    AccessPage access(program);
    EXPECT_EQ(access.title->text(), "Habilitaciones ");
    EXPECT_TRUE(access.permissions->isHidden());

    access.choose(1);
    EXPECT_EQ(access.title->text(), "Habilitaciones Usuario1");
    EXPECT_FALSE(access.permissions->isHidden());
    EXPECT_FALSE(access.permissions->isEnabled());
    for (int i = 0; i < access.permissions->count(); ++i)
        EXPECT_EQ(access.permissions->item(i)->checkState(), Qt::Checked) << i;

    access.choose(3);
    EXPECT_EQ(access.title->text(), "Habilitaciones Usuario3");
    EXPECT_TRUE(access.permissions->isEnabled());
    EXPECT_EQ(access.permissions->item(0)->checkState(), Qt::Unchecked);

    access.page->enterPage();
    EXPECT_TRUE(access.permissions->isHidden());
}

// User 4 is userPermissions[3]. Clicking item 11 leaves a mask of 1 << 11 = 2048, so that user
// starts with no permission. Pressing X flips the same item back, giving a mask of 0.
TEST(AccessControl, ClickAndAnyCharacterFlipThePermissionAndRebuildTheMask) {
    ProgramFixture program;
    program.newDocument();
    AccessPage access(program);
    access.choose(4);
    QListWidget* list = access.permissions;
    list->setCurrentRow(11);
    const QRect guardar = list->visualItemRect(list->item(11));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, guardar.center());
    EXPECT_EQ(list->item(11)->text(), "Guardar ");
    EXPECT_EQ(program.doc().userPermissions[3], 1 << 11);

    EXPECT_TRUE(focusIn(list));
    QTest::keyClick(list, Qt::Key_X);
    EXPECT_EQ(program.doc().userPermissions[3], 0);
    EXPECT_EQ(list->item(11)->checkState(), Qt::Unchecked);
}

} // namespace
} // namespace dorva::ui::test
