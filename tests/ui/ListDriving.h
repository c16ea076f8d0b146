#pragma once
// Working a drop-down list as a user does: opening it, moving its highlight with the keys or the
// mouse, and choosing an entry from the open list.

#include "ui/editing/TMyComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {

inline QAbstractItemView* openList(QComboBox* box) {
    box->setFocus();
    box->showPopup();
    return box->view();
}

// The mouse moved over entry `row` of the open list.
inline void hoverEntry(TMyComboBox* box, int row) {
    QAbstractItemView* view = box->view();
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

// Opens the list, walks the highlight down to `entry` and presses Enter on it.
inline void choose(QComboBox* box, const QString& entry) {
    QAbstractItemView* view = openList(box);
    const int row = box->findText(entry);
    EXPECT_GE(row, 0) << entry.toStdString();
    view->setCurrentIndex(view->model()->index(0, 0));
    for (int r = 0; r < row; ++r)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
}

} // namespace dorva::ui::test
