// The program icon: a purple square with a rising white zigzag and a dot near
// each corner; small sizes are held to a fixed palette.
#include "Drawings.h"
#include "assets/PictureFiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace drawing {

namespace {

// The zigzag, in a 32 × 32 square, from its lower-left end upwards.
constexpr std::array<QPointF, 6> zigzag{{
    {8, 23},
    {12.5, 16.5},
    {16, 20},
    {21, 12.5},
    {23.5, 15},
    {26, 10},
}};

constexpr std::array<QPointF, 4> dots{{{6, 6}, {26, 6}, {6, 26}, {26, 26}}};

// The colours that the small icons are held to; transparent is the sixteenth.
constexpr std::array<QRgb, pictures::iconColourLimit - 1> smallPalette{{
    qRgb(0, 0, 0),
    qRgb(255, 255, 255),
    qRgb(210, 210, 210),
    qRgb(160, 160, 160),
    qRgb(112, 112, 112),
    qRgb(60, 30, 70),
    qRgb(215, 160, 235),
    qRgb(170, 90, 205),
    qRgb(135, 45, 175),
    qRgb(105, 25, 145),
    qRgb(75, 10, 105),
    qRgb(150, 120, 170),
    qRgb(200, 180, 215),
    qRgb(95, 70, 110),
    qRgb(45, 0, 60),
}};

QRgb nearestInPalette(QRgb colour) {
    const auto distance = [colour](QRgb entry) {
        const int red = qRed(entry) - qRed(colour);
        const int green = qGreen(entry) - qGreen(colour);
        const int blue = qBlue(entry) - qBlue(colour);
        return 3 * red * red + 4 * green * green + 2 * blue * blue;
    };
    return *std::ranges::min_element(smallPalette, {}, distance);
}

void paintIcon(QPainter& painter, qreal side) {
    const qreal unit = side / 32.0;
    // In few colours smoothing turns to smudge: the 16-pixel icon is drawn
    // without it, and the small sizes' dots are squares of whole pixels.
    const bool small = side <= pictures::smallIconSize;
    const bool tiny = side <= 16;
    const qreal line = tiny ? 2.0 / unit : 2.6;

    QLinearGradient body(0, 0, 32, 32);
    body.setColorAt(0.0, QColor(175, 95, 210));
    body.setColorAt(0.5, QColor(135, 45, 175));
    body.setColorAt(1.0, QColor(85, 15, 115));
    painter.setPen(QPen(QColor(45, 0, 60), std::max(1.0, 1.0 / unit)));
    painter.setBrush(body);
    const qreal inset = painter.pen().widthF() / 2;
    const qreal corner = side > pictures::smallIconSize ? 3.0 : 0.0;
    painter.drawRoundedRect(QRectF(inset, inset, 32 - 2 * inset, 32 - 2 * inset), corner, corner);

    painter.setRenderHint(QPainter::Antialiasing, !tiny);
    QPainterPath path(zigzag.front());
    for (const QPointF& point : zigzag)
        path.lineTo(point);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(small ? QPointF(1 / unit, 1 / unit) : QPointF(1.0, 1.6)));
    QLinearGradient fade(zigzag.front(), zigzag.back());
    fade.setColorAt(0.0, QColor(150, 150, 150));
    fade.setColorAt(0.6, Qt::white);
    painter.setPen(QPen(QBrush(fade), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);

    painter.setPen(Qt::NoPen);
    for (const QPointF& centre : dots) {
        if (small) {
            // A square of whole pixels with one lit pixel at its upper left.
            const QRectF spot(centre - QPointF(2, 2), QSizeF(4, 4));
            painter.fillRect(spot, Qt::black);
            const QPointF lit = spot.topLeft() + (tiny ? QPointF(0, 0) : QPointF(1, 1));
            painter.fillRect(QRectF(lit, QSizeF(1, 1) / unit), Qt::white);
        } else {
            painter.setBrush(Qt::black);
            painter.drawEllipse(centre, 2.2, 2.2);
            painter.setBrush(Qt::white);
            painter.drawEllipse(centre - QPointF(0.75, 0.75), 0.75, 0.75);
        }
    }
}

} // namespace

QImage drawIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 32.0, side / 32.0);
        paintIcon(painter, side);
    }
    if (side <= pictures::smallIconSize) {
        for (int y = 0; y < side; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < side; ++x)
                row[x] = nearestInPalette(row[x]);
        }
        for (const int y : {0, side - 1})
            for (const int x : {0, side - 1})
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    return image;
}

} // namespace drawing
