#pragma once
// A program whose new document has one board of every kind fitted, and a way to open a row of a
// board-built table as a click would, with the work to do in the dialog that opens.

#include "ProgramFixture.h"

#include "ui/app/PageTableListView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace dorva::ui::test {

// KNP-23 in slot C, KNT-21 in A, KNS-22 in B, KNC-25 and a KNA-24 in B of the analog rack.
struct BoardProgram : ProgramFixture {
    static FittedBoards allKinds() {
        FittedBoards boards;
        boards.set(BoardKind::Knp23, 2, true);
        boards.set(BoardKind::Knt21, 0, true);
        boards.set(BoardKind::Kns22, 1, true);
        boards.set(BoardKind::Knc25, 0, true);
        boards.set(BoardKind::Kna24, 1, true);
        return boards;
    }

    explicit BoardProgram(const Variant& variant = Variant::dorva2()) : ProgramFixture(variant) {
        newDocument(allKinds());
        messages.shown.clear();
    }

    // Opens the row with `key` of the list as a click would, with `work` run in the row's dialog
    // once it is the active window (focus moves, and so the fields' rules, need that).
    void editRow(const char* list, const Table& table, const std::string& key, std::function<void(QDialog*)> work) {
        auto* view = main().findChild<PageTableListView*>(list);
        ASSERT_NE(view, nullptr) << list;
        int position = -1;
        for (std::size_t r = 0; r < table.size(); ++r)
            if (table.rows[r].key == key) position = static_cast<int>(r);
        ASSERT_GE(position, 0) << key;
        view->setCurrentIndex(view->model()->index(position, 0));
        whenModal([work = std::move(work)](QDialog* dialog) {
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            work(dialog);
        });
        view->editSelectedRow();
    }
};

} // namespace dorva::ui::test
