/*
 * Builds an empty table with one column per header. The table is created without a parent, so
 * whoever adds it to a layout or widget owns it.
 */
#include "ui/platform/ResultTable.h"

#include <QHeaderView>
#include <QTableWidget>

namespace dorva::ui {

QTableWidget* makeResultTable(const char* name, const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace dorva::ui
