#pragma once
// Menu items and toolbar buttons as every window of the program makes them: object name, caption,
// shortcut and help topic; a hint "short|long" as tooltip and status tip.

#include <QKeySequence>
#include <QStyle>

class QAction;
class QMenu;
class QToolBar;

namespace dorva::ui {

QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, int topic,
                     const QKeySequence& shortcut = {});
QAction* addToolButton(QToolBar* bar, const char* name, QStyle::StandardPixmap icon, const QString& hint);

} // namespace dorva::ui
