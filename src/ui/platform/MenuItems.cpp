/*
 * Creates menu items and toolbar buttons with the object name, caption, shortcut and help topic
 * applied in one call.
 */
#include "ui/platform/MenuItems.h"

#include "ui/platform/HelpTopics.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>

namespace dorva::ui {

QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, int topic, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The topic set here is the one HelpContext reads when F1 is pressed over the highlighted
    // item.
    setHelpTopic(action, topic);
    return action;
}

QAction* addToolButton(QToolBar* bar, const char* name, QStyle::StandardPixmap icon, const QString& hint) {
    // Example: "Abrir|Abre un archivo" gives tooltip and text "Abrir" and status tip "Abre un
    // archivo"; without a '|' the status tip is empty.
    const auto parts = hint.split('|');
    QAction* action = bar->addAction(QApplication::style()->standardIcon(icon), parts.front());
    action->setObjectName(name);
    action->setToolTip(parts.front());
    action->setStatusTip(parts.size() > 1 ? parts[1] : QString());
    return action;
}

} // namespace dorva::ui
