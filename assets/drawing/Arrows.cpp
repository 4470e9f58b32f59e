// The rise and fall arrows: a solid arrow with a dark drop shadow on light grey.
#include "Paintings.h"

#include <QPolygonF>
#include <array>

namespace drawing {

namespace {

const QColor arrowGround(192, 192, 192);
const QColor shadowColour(40, 40, 40);
constexpr QPointF shadowOffset(2, 2);

// An up arrow in its 32 × 32 square, leaving room for its shadow below right.
constexpr std::array<QPointF, 7> upArrow{{
    {15, 2.5},
    {27.5, 15.5},
    {20.5, 15.5},
    {20.5, 28.5},
    {9.5, 28.5},
    {9.5, 15.5},
    {2.5, 15.5},
}};

struct ArrowLook {
    bool pointsUp;
    QColor fill;
    QColor light; // the lit upper side of the arrow
    QColor edge;
};

void paintArrow(QPainter& painter, QSizeF size, const ArrowLook& look) {
    painter.fillRect(QRectF(QPointF(0, 0), size), arrowGround);
    QPolygonF arrow;
    for (const QPointF& corner : upArrow)
        arrow << QPointF(corner.x(), look.pointsUp ? corner.y() : 30 - corner.y());

    painter.setPen(Qt::NoPen);
    painter.setBrush(shadowColour);
    painter.drawPolygon(arrow.translated(shadowOffset));

    QLinearGradient shade(arrow.boundingRect().topLeft(), arrow.boundingRect().bottomRight());
    shade.setColorAt(0.0, look.light);
    shade.setColorAt(0.5, look.fill);
    shade.setColorAt(1.0, look.fill);
    painter.setBrush(shade);
    painter.setPen(QPen(look.edge, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolygon(arrow);
}

} // namespace

void paintRiseArrow(QPainter& painter, QSizeF size) {
    paintArrow(painter, size, {true, QColor(0, 60, 230), QColor(70, 130, 255), QColor(0, 20, 110)});
}

void paintFallArrow(QPainter& painter, QSizeF size) {
    paintArrow(painter, size, {false, QColor(220, 0, 0), QColor(255, 90, 70), QColor(110, 0, 0)});
}

} // namespace drawing
