#pragma once
// A new document with a KNT-21 board in slot A for working the remote pages: their list views, a
// row opened as a click would, the state image a row shows, files put in a working folder.

#include "ProgramFixture.h"

#include "ui/app/PageTableListView.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QIcon>
#include <QUndoStack>

#include <functional>

#include <gtest/gtest.h>

namespace dorva::ui::test {

struct RemoteProgram : ProgramFixture {
    explicit RemoteProgram(const Variant& variant) : ProgramFixture(variant) {
        FittedBoards boards;
        boards.set(BoardKind::Knt21, 0, true);
        newDocument(boards);
        messages.shown.clear();
    }
    PageTableListView* view(const char* name) { return main().findChild<PageTableListView*>(name); }
    void select(const char* list, int position) {
        PageTableListView* v = view(list);
        v->setCurrentIndex(v->model()->index(position, 0));
    }
    // Opens row `position` of the list, with `work` run in the dialog that opens.
    void editRow(const char* list, int position, std::function<void(QDialog*)> work) {
        select(list, position);
        whenModal(std::move(work));
        view(list)->editSelectedRow();
    }
    // The state image row `position` of the list shows.
    qint64 iconOf(const char* list, int position) {
        QAbstractItemModel* model = view(list)->model();
        return qvariant_cast<QIcon>(model->data(model->index(position, 0), Qt::DecorationRole)).cacheKey();
    }
    int steps() { return main().session().history().count(); }
    // Writes `bytes` as the file `name` of the folder "work".
    void put(const QString& name, const QByteArray& bytes) {
        QFile file(path("work/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace dorva::ui::test
