// The drop-down list's highlight reports: each move of the highlight in the open list is reported
// once, before anything is chosen; keys on the closed list and taking the focus report the current
// entry; losing the focus forgets the last report.

#include "ListDriving.h"

#include "ui/editing/TMyComboBox.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

struct Host {
    Host() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->addItems({"", "IdA01", "IdA02", "IdA03"});
        box->setCurrentIndex(-1);
        QObject::connect(box, &TMyComboBox::OnListIndexChange, [this](TMyComboBox* sender, int index) {
            EXPECT_EQ(sender, box);
            reports.push_back(index);
        });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    std::vector<int> reports;
    QWidget window;
    TMyComboBox* box = new TMyComboBox(&window);
    QLineEdit* other = new QLineEdit(&window);
};

TEST(MyComboBox, OpenListReportsTheHighlightBeforeAnythingIsChosen) {
    Host host;
    QAbstractItemView* view = openList(host.box);
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    hoverEntry(host.box, 3);
    hoverEntry(host.box, 3); // the same entry again: no new report
    EXPECT_EQ(host.box->currentIndex(), -1);
    EXPECT_EQ(host.reports, (std::vector<int>{0, 1, 2, 3}));
    QTest::keyClick(view, Qt::Key_Escape); // closed without a choice: back to no entry
    EXPECT_EQ(host.box->currentIndex(), -1);
    EXPECT_EQ(host.reports.back(), -1);
    EXPECT_EQ(host.box->reportedIndex(), -1);
}

TEST(MyComboBox, KeysAndFocusReportTheCurrentEntryAndLosingTheFocusForgetsIt) {
    Host host;
    host.other->setFocus();
    host.reports.clear();
    host.box->setCurrentIndex(2);
    EXPECT_TRUE(host.reports.empty()) << "a current entry set by the program is no highlight";
    host.box->setFocus();
    EXPECT_EQ(host.reports, (std::vector<int>{2}));
    QTest::keyClick(host.box, Qt::Key_Down);
    EXPECT_EQ(host.box->currentIndex(), 3);
    EXPECT_EQ(host.reports, (std::vector<int>{2, 3}));
    host.other->setFocus();
    EXPECT_EQ(host.box->reportedIndex(), -1);
    host.box->setFocus(); // the same entry is reported again after the focus came back
    EXPECT_EQ(host.reports, (std::vector<int>{2, 3, 3}));
}

} // namespace
} // namespace dorva::ui::test
