/*
 * Helpers shared by the tool windows' place lists: the text of the equation column, and a tree
 * list whose activated items show their place.
 */
#include "ui/workbench/RowPlaceItems.h"

#include <QHeaderView>

namespace dorva::ui {

QString equationText(const RowPlace& place) {
    // For example, equation 3 gives "#3", and a negative index such as -1 gives "-".
    return place.equation < 0 ? QStringLiteral("-") : QStringLiteral("#%1").arg(place.equation);
}

QTreeWidget* makePlaceList(const QString& name, const QStringList& headers, const ShowRow& show) {
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setHeaderLabels(headers);
    list->setUniformRowHeights(true);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    // The cast skips items without a place, such as the cross-reference group rows; the callback
    // is copied into the lambda, so it outlives the caller's argument.
    QObject::connect(list, &QTreeWidget::itemActivated, list, [show](QTreeWidgetItem* item) {
        if (auto* placed = dynamic_cast<PlaceItem*>(item)) show(placed->place);
    });
    return list;
}

} // namespace dorva::ui
