#pragma once
// The differences between two configurations, one row each: group, key and both values with their
// decoded texts; "Sin diferencias" when there are none. Used to compare the document with a file
// and to show what a verified transmission found in the unit.

#include "core/fileformat/ConfigComparison.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace dorva::ui {

class ComparisonWindow : public QDialog {
    Q_OBJECT
public:
    explicit ComparisonWindow(const Variant& variant, QWidget* parent = nullptr);

    // Compares two texts, the groups the unit receives or, with the box ticked, every group.
    void compareTexts(TextLines first, TextLines second, const QString& firstCaption, const QString& secondCaption,
                      const QString& title);
    // Shows differences found elsewhere; the choice of groups is not offered.
    void showDifferences(const Comparison& comparison, const QString& firstCaption, const QString& secondCaption,
                         const QString& title);

private:
    void compare();
    void fill(const Comparison& comparison);

    const Variant& variant_;
    TextLines first_, second_;
    QTableWidget* table_;
    QLabel* none_;
    QLabel* more_; // how many differences the table leaves out
    QCheckBox* allGroups_;
};

} // namespace dorva::ui
