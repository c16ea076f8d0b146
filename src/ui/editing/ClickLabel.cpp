/*
 * A sunken panel label with a hand cursor that emits clicked on a left-button release inside
 * itself while it is enabled.
 */
#include "ui/editing/ClickLabel.h"

#include <QMouseEvent>

namespace dorva::ui {

ClickLabel::ClickLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(260);
    setMinimumHeight(fontMetrics().height() + 6);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label and released outside it emits nothing.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace dorva::ui
