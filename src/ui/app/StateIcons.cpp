/*
 * Draws the row-state images in code: each is a 16-pixel disc in its state's fill with a darker
 * rim, and the three remote types also get a bold white letter. icon draws all six images on its
 * first call and returns copies from then on. mark and icon give a space or an empty icon for any
 * state outside 0 to 5.
 */
#include "ui/app/StateIcons.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace dorva::ui {
namespace {

struct Look {
    QColor fill;
    char mark;
};

// Drawn rather than shipped: a coloured disc with a letter reads well at any size.
constexpr std::array<std::pair<unsigned, char>, 6> kLooks{{
    {0x2e9b3a, ' '}, // correct
    {0xd02020, '!'}, // faulty
    {0xb0b0b0, ' '}, // not configured
    {0x8040a0, 'A'}, // remote analog
    {0x2060c0, 'N'}, // remote level
    {0xc07010, 'M'}, // remote command
}};

QIcon draw(int state) {
    // draw is called only from icon's static initialiser, with 0 to 5.
    const auto& [rgb, mark] = kLooks[static_cast<std::size_t>(state)];
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(rgb).darker(140));
    painter.setBrush(QColor(rgb));
    // The 1.5 offset inside the 16-pixel square keeps the antialiased rim within the pixmap.
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // A space marks a state with no letter, so the first three images are plain discs.
    if (mark != ' ') {
        QFont font = painter.font();
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(mark)));
    }
    return QIcon(pixmap);
}

} // namespace

QChar StateIcons::mark(int state) {
    if (state < 0 || state >= static_cast<int>(kLooks.size())) return QChar(' ');
    return QChar(kLooks[static_cast<std::size_t>(state)].second);
}

QIcon StateIcons::icon(int state) {
    // A function-local static, so the painting happens once, on the first call.
    static const std::array<QIcon, 6> icons{draw(0), draw(1), draw(2), draw(3), draw(4), draw(5)};
    if (state < 0 || state >= static_cast<int>(icons.size())) return {};
    return icons[static_cast<std::size_t>(state)];
}

// Only the exact strings "0" and "1" give 0 and 1. Anything else, such as "01", gives 2.
int StateIcons::stateOf(const std::string& text) { return text == "0" ? 0 : text == "1" ? 1 : 2; }

} // namespace dorva::ui
