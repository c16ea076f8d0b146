// Draws the programs' icons from one description: the scalable SVG and the PNG sizes of the
// hicolor theme. Usage: dorva-icon-maker OUTPUT_FOLDER

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// On a 64 × 64 grid: a coloured tile, a breaker drawn open in white, and one dot per generation.
struct Icon {
    // Base name of the written files, so "dorva2" gives scalable/apps/dorva2.svg and
    // NxN/apps/dorva2.png.
    const char* name;
    QColor tile;
    // How many white dots sit on the bottom row, spaced 8 apart from x = 13: 2 dots are centred at
    // 13 and 21.
    int dots;
};

struct Line {
    double x1, y1, x2, y2;
};

// Shared by svgOf and pngOf, so the scalable and the bitmap icons draw the same strokes from the
// same coordinates.
const std::vector<Line> kStrokes{{32, 10, 32, 24}, {32, 26, 45, 40}, {32, 43, 32, 54}, {24, 43, 40, 43}};
constexpr double kStroke = 4;
// Radius of the white disc at (32, 26), where the slanted stroke starts.
constexpr double kPivot = 3.5;

// Writes the figure in the 64-unit grid directly; any shape added here must also be added to
// pngOf, or the two forms will differ.
QString svgOf(const Icon& icon) {
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        << "  <rect x=\"4\" y=\"4\" width=\"56\" height=\"56\" rx=\"10\" fill=\"" << icon.tile.name() << "\"/>\n";
    for (const Line& l : kStrokes)
        out << "  <line x1=\"" << l.x1 << "\" y1=\"" << l.y1 << "\" x2=\"" << l.x2 << "\" y2=\"" << l.y2
            << "\" stroke=\"#ffffff\" stroke-width=\"" << kStroke << "\" stroke-linecap=\"round\"/>\n";
    out << "  <circle cx=\"32\" cy=\"26\" r=\"" << kPivot << "\" fill=\"#ffffff\"/>\n";
    for (int d = 0; d < icon.dots; ++d)
        out << "  <circle cx=\"" << 13 + 8 * d << "\" cy=\"51\" r=\"3\" fill=\"#ffffff\"/>\n";
    out << "</svg>\n";
    return svg;
}

// Draws in grid units and lets the painter's scale map them to pixels: at size 16 the scale is
// 0.25, so the 56-unit tile spans 14 pixels. The transparent fill keeps the corners outside the
// rounded tile see-through.
QImage pngOf(const Icon& icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(icon.tile);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
    p.setPen(QPen(Qt::white, kStroke, Qt::SolidLine, Qt::RoundCap));
    for (const Line& l : kStrokes)
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 26), kPivot, kPivot);
    for (int d = 0; d < icon.dots; ++d)
        p.drawEllipse(QPointF(13 + 8 * d, 51), 3, 3);
    return image;
}

} // namespace

// Exits with 2 on a wrong argument count and 1 at the first file that fails to open, write or
// save; files written before that stay in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: dorva-icon-maker CARPETA\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Icon icons[] = {{"dorva2", QColor("#1f5fa8"), 2}, {"dorva1", QColor("#2e7d4f"), 1}};
    for (const Icon& icon : icons) {
        const QString scalable = out.filePath("scalable/apps");
        QDir().mkpath(scalable);
        QFile svg(scalable + "/" + icon.name + ".svg");
        if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(svgOf(icon).toUtf8()) < 0) return 1;
        // Each size goes to its own folder, e.g. 48 writes 48x48/apps/<name>.png.
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString folder = out.filePath(QString("%1x%1/apps").arg(size));
            QDir().mkpath(folder);
            if (!pngOf(icon, size).save(folder + "/" + icon.name + ".png")) return 1;
        }
    }
    return 0;
}
