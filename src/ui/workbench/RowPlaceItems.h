#pragma once
// What the tool windows share: a row's place kept on a list item, and the navigation a window is
// given to open the page of a place and select its row.

#include "core/workbench/InputFields.h"

#include <QTreeWidgetItem>

#include <functional>
#include <vector>

namespace dorva::ui {

using ShowRow = std::function<void(const RowPlace&)>;

// Items that carry a place; the window answers double-click or Enter on one by showing its row.
class PlaceItem : public QTreeWidgetItem {
public:
    PlaceItem(QTreeWidgetItem* parent, const QStringList& texts, RowPlace place)
        : QTreeWidgetItem(parent, texts), place(std::move(place)) {}
    PlaceItem(QTreeWidget* parent, const QStringList& texts, RowPlace place)
        : QTreeWidgetItem(parent, texts), place(std::move(place)) {}
    RowPlace place;
};

// "#N" for an equation, "-" for any other field.
QString equationText(const RowPlace& place);

// A list of places: double-click or Enter on an item with a place shows its row.
QTreeWidget* makePlaceList(const QString& name, const QStringList& headers, const ShowRow& show);

} // namespace dorva::ui
