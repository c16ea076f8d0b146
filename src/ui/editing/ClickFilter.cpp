/*
 * Runs an action on every mouse-button release over the watched widget and swallows the release.
 * The filter is a child of the widget, so it is deleted along with it.
 */
#include "ui/editing/ClickFilter.h"

#include <QEvent>
#include <QWidget>

namespace dorva::ui {

ClickFilter::ClickFilter(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
    widget->setCursor(Qt::PointingHandCursor);
    widget->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        action_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dorva::ui
