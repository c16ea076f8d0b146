#pragma once
// Where a row of the tool windows lives in the main window: its tree node, and the list view (or
// field) on its page that shows it.

#include "core/workbench/InputFields.h"
#include "ui/app/ConfigTree.h"

class QWidget;

namespace dorva::ui {

TreePlace treePlaceOf(const RowPlace& place);

// Brings the widget that shows `place` to the front of `page` (tabs and inner pages included),
// selects its row and gives it the focus.
void selectRow(QWidget* page, const ConfigDocument& doc, const RowPlace& place);

} // namespace dorva::ui
