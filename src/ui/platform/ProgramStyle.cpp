/*
 * Draws the platform style first. Then, for the frame of a focused item view only, it adds a
 * one-pixel rectangle in the active highlight colour on top.
 */
#include "ui/platform/ProgramStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace dorva::ui {

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_Frame || !(option->state & State_HasFocus) || !qobject_cast<const QAbstractItemView*>(widget))
        return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 1));
    painter->setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one keeps the one-pixel pen's right and bottom edges inside the
    // frame's rect.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void installProgramStyle() { QApplication::setStyle(new ProgramStyle); }

} // namespace dorva::ui
