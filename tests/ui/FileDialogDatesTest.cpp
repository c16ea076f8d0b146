// The file dialogs are Qt's own, whatever the desktop offers, and list every file's date in Spanish
// also when the system's locale is another (the test runs once more under LANG=C).

#include "ModalWatch.h"

#include "ui/platform/DateLocale.h"
#include "ui/platform/QtFileDialogService.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

TEST(FileDialogs, AreQtsOwnAndListTheDatesInSpanish) {
    QTemporaryDir dir;
    // The modification time is set while the file is open and after the flush, so the write cannot
    // move it and the listing's date column has a known value.
    const QString path = dir.filePath("bahia.qx2");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Version archivo]\n");
    ASSERT_TRUE(file.flush());
    const QDateTime written(QDate(2026, 12, 14), QTime(9, 30));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();

    QtFileDialogService files;
    const FileRequest request{.title = "Abrir", .folder = dir.path(), .filters = {"Configuración (*.qx2)"},
                              .suffixes = {"qx2"}, .proposedName = {}, .confirmOverwrite = false,
                              .confirmCreate = false};
    bool own = false;
    QString shown;
    const bool opened = inDialogOpenedBy([&] { files.openFile(request); },
                                         [&](QDialog* dialog) {
                                             auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
                                             // The dialog counts as Qt's own only when it is a
                                             // QFileDialog that has DontUseNativeDialog set.
                                             own = fileDialog && fileDialog->testOption(QFileDialog::DontUseNativeDialog);
                                             auto* list = dialog->findChild<QTreeView*>("treeView");
                                             if (list) {
                                                 // The folder is read in the background.
                                                 EXPECT_TRUE(QTest::qWaitFor([&] {
                                                     // On each poll, the row whose column 0 is the file's
                                                     // name gives its column 3 text as the shown date;
                                                     // polling stops once that text is not empty, or
                                                     // after 5000 ms.
                                                     const QModelIndex root = list->rootIndex();
                                                     for (int row = 0; row < list->model()->rowCount(root); ++row)
                                                         if (list->model()->index(row, 0, root).data() == "bahia.qx2")
                                                             shown = list->model()->index(row, 3, root).data().toString();
                                                     return !shown.isEmpty();
                                                 }, 5000));
                                             }
                                             // Rejecting ends the modal dialog, so the openFile
                                             // call returns.
                                             dialog->reject();
                                         });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(own);
    // The text must match the short format of dateLocale exactly, and the next checks pin that
    // locale to Spanish: day before month and no English month abbreviation, even under LANG=C.
    EXPECT_EQ(shown, dateLocale().toString(written, QLocale::ShortFormat));
    EXPECT_EQ(dateLocale().language(), QLocale::Spanish);
    EXPECT_FALSE(shown.contains("Dec")) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("14/12/")) << shown.toStdString();
}

} // namespace
} // namespace dorva::ui::test
