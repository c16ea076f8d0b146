#pragma once
// A table the tool windows fill with results: read-only, whole rows selected one at a time, no row
// numbers, the last column taking the width left.

#include <QStringList>

class QTableWidget;

namespace dorva::ui {

QTableWidget* makeResultTable(const char* name, const QStringList& headers);

} // namespace dorva::ui
