/*
 * Installed as an event filter, this turns F1 and a right-click into the help topic of the widget
 * under them. Both paths go through openFor, which finds the topic by walking up the widget's
 * parents and shows it in the shared help window.
 */
#include "ui/platform/HelpContext.h"

#include "ui/platform/HelpTopics.h"
#include "ui/platform/HelpWindow.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace dorva::ui {

HelpContext::HelpContext(HelpWindow& help, QObject* parent) : QObject(parent), help_(help) {}

bool HelpContext::openFor(const QWidget* widget) {
    const int topic = nearestHelpTopic(widget);
    if (topic == 0) return false;
    help_.showTopic(topic);
    return true;
}

bool HelpContext::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events inside the help window itself are left alone, so F1 or a right-click there never
    // reopens it.
    if (!widget || help_.isAncestorOf(widget) || widget == &help_) return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // In an open menu, the highlighted action's own topic wins; with no topic on it, the menu
        // widget's chain is searched instead.
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->activeAction())
            if (const int topic = helpTopic(menu->activeAction())) {
                help_.showTopic(topic);
                return true;
            }
        // F1 is consumed only when a topic was found; otherwise it reaches the widget as usual.
        return openFor(widget);
    }
    // A widget that uses its right button itself (Qt::PreventContextMenu) carries no pop-up menu.
    if (event->type() == QEvent::ContextMenu && !qobject_cast<QMenu*>(widget) &&
        widget->contextMenuPolicy() != Qt::PreventContextMenu && nearestHelpTopic(widget)) {
        QMenu menu;
        menu.setObjectName("PopupMenuAyuda");
        QAction* item = menu.addAction(QStringLiteral("¿Que es esto?"));
        item->setObjectName("Queesesto1");
        if (menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos()) == item) openFor(widget);
        // The event is consumed even when the item is not picked, so the widget's own context menu
        // does not appear as well.
        return true;
    }
    return false;
}

} // namespace dorva::ui
