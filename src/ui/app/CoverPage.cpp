/*
 * Paints the cover picture: a vertical gradient, a rack of seven boards with one lamp each centred
 * in the widget, and two centred text lines above the rack. Every position is computed from
 * width() and height() at each paint, so the picture re-centres when the widget is resized.
 */
#include "ui/app/CoverPage.h"

#include <QLinearGradient>
#include <QPainter>

namespace dorva::ui {

CoverPage::CoverPage(QWidget* parent) : QWidget(parent) { setObjectName("PageCaratula"); }

void CoverPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(rect().topLeft(), rect().bottomLeft());
    sky.setColorAt(0, QColor(0x1d, 0x3c, 0x6e));
    sky.setColorAt(1, QColor(0x0b, 0x17, 0x2c));
    painter.fillRect(rect(), sky);

    // A bay front: a rack of seven boards under the product name.
    const QRect rack(width() / 2 - 150, height() / 2 - 10, 300, 120);
    painter.setPen(QPen(QColor(0xc8, 0xd2, 0xe0), 2));
    painter.setBrush(QColor(0x2a, 0x33, 0x40));
    painter.drawRoundedRect(rack, 6, 6);
    for (int i = 0; i < 7; ++i) {
        // Boards are 32 pixels wide at a 40-pixel pitch from a 12-pixel inset. The seventh starts
        // at 252 and ends at 284, inside the 300-pixel rack.
        const QRect board(rack.left() + 12 + i * 40, rack.top() + 12, 32, rack.height() - 24);
        painter.setBrush(QColor(0x4a, 0x58, 0x6a));
        painter.drawRect(board);
        // Lamp colours alternate between even and odd boards.
        painter.setBrush(i % 2 ? QColor(0x3c, 0xd0, 0x5a) : QColor(0xf0, 0xa0, 0x30));
        painter.drawEllipse(QPoint(board.center().x(), board.top() + 10), 3, 3);
    }
    QFont font = painter.font();
    font.setPixelSize(48);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Both text rectangles span the full width and are placed relative to the rack's top, so they
    // move with it.
    painter.drawText(QRect(0, rack.top() - 110, width(), 60), Qt::AlignCenter, "QX4100");
    font.setPixelSize(16);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, rack.top() - 50, width(), 30), Qt::AlignCenter,
                     QString::fromUtf8("Configuración de la unidad de control de celda"));
}

} // namespace dorva::ui
