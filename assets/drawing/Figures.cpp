// The outcome pictures: the loss background with its sun and sad figures, the
// win background with its rays, and the cheering figure.
#include "Paintings.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace drawing {

namespace {

const QColor faceYellow(255, 220, 0);
const QColor mouthRed(220, 0, 0);
const QColor figureGround(192, 192, 192);
const QColor lossGround(79, 78, 76);
const QColor winGround(195, 195, 189);

// How one stick figure looks; it is laid out in a 50 × 50 box.
struct FigureLook {
    bool cheering; // arms raised and smiling, else arms hanging and frowning
    QColor eyes;
    QColor hands;
    bool shaded; // a grey light along the body's strokes
};

// Half a figure's limbs, left side; the right side mirrors it about x = 25.
struct Limbs {
    std::array<QPointF, 3> arm; // shoulder, elbow, hand
    std::array<QPointF, 3> leg; // hip, knee, foot
};

constexpr Limbs cheeringLimbs{{{{25, 24}, {15, 19}, {10, 8}}}, {{{25, 35}, {21, 41}, {17, 47}}}};
constexpr Limbs hangingLimbs{{{{25, 24}, {19, 31}, {16, 39}}}, {{{25, 35}, {22, 41}, {19, 47}}}};

constexpr QPointF headCentre(25, 12);
constexpr qreal headRadius = 8;

QPainterPath bodyPath(const Limbs& limbs) {
    QPainterPath body;
    body.moveTo(headCentre.x(), headCentre.y() + headRadius);
    body.lineTo(limbs.leg[0]);
    for (const qreal side : {1.0, -1.0}) {
        for (const auto* limb : {&limbs.arm, &limbs.leg}) {
            body.moveTo(25 + side * ((*limb)[0].x() - 25), (*limb)[0].y());
            for (std::size_t joint = 1; joint < limb->size(); ++joint)
                body.lineTo(25 + side * ((*limb)[joint].x() - 25), (*limb)[joint].y());
        }
    }
    return body;
}

void paintFace(QPainter& painter, const FigureLook& look) {
    QRadialGradient shade(headCentre - QPointF(3, 3), headRadius * 1.6);
    shade.setColorAt(0.0, QColor(255, 250, 170));
    shade.setColorAt(0.6, faceYellow);
    shade.setColorAt(1.0, QColor(220, 160, 0));
    painter.setBrush(shade);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawEllipse(headCentre, headRadius, headRadius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(look.eyes);
    for (const qreal side : {-1.0, 1.0})
        painter.drawEllipse(headCentre + QPointF(side * 3, -2), 1.4, 1.6);

    // A smile bends down from the mouth's corners, a frown bends up.
    const qreal corners = look.cheering ? 2.5 : 5.0;
    const qreal middle = look.cheering ? 5.5 : 2.5;
    QPainterPath mouth;
    mouth.moveTo(headCentre + QPointF(-3.5, corners));
    mouth.quadTo(headCentre + QPointF(0, 2 * middle - corners), headCentre + QPointF(3.5, corners));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(mouthRed, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(mouth);
}

// Paints one stick figure into its 50 × 50 box at the painter's origin.
void paintFigure(QPainter& painter, const FigureLook& look) {
    const Limbs& limbs = look.cheering ? cheeringLimbs : hangingLimbs;
    const QPainterPath body = bodyPath(limbs);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(body);
    if (look.shaded) {
        painter.setPen(
            QPen(QColor(125, 125, 125), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(body.translated(-0.8, -0.6));
    }
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(look.hands);
    for (const qreal side : {-1.0, 1.0})
        painter.drawEllipse(QPointF(25 + side * (limbs.arm[2].x() - 25), limbs.arm[2].y()), 3.0,
                            3.0);
    paintFace(painter, look);
}

void paintSun(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient halo(centre, radius * 2.1);
    halo.setColorAt(0.0, QColor(255, 170, 0, 255));
    halo.setColorAt(0.5, QColor(255, 140, 0, 230));
    halo.setColorAt(0.62, QColor(255, 110, 0, 200));
    halo.setColorAt(0.8, QColor(220, 80, 0, 70));
    halo.setColorAt(1.0, QColor(200, 60, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius * 2.1, radius * 2.1);

    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    disc.setColorAt(0.0, QColor(255, 255, 220));
    disc.setColorAt(0.5, QColor(255, 240, 60));
    disc.setColorAt(1.0, QColor(255, 200, 0));
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

void paintLossBackground(QPainter& painter, QSizeF size) {
    painter.fillRect(QRectF(QPointF(0, 0), size), lossGround);
    paintSun(painter, QPointF(size.width() / 2, 60), 30);

    constexpr qreal figureScale = 1.3;
    const FigureLook sad{false, Qt::black, faceYellow, false};
    const qreal top = size.height() - 1 - 48 * figureScale;
    for (const qreal left : {-6.0, size.width() - 50 * figureScale + 6}) {
        painter.save();
        painter.translate(left, top);
        painter.scale(figureScale, figureScale);
        paintFigure(painter, sad);
        painter.restore();
    }
}

void paintWinBackground(QPainter& painter, QSizeF size) {
    painter.fillRect(QRectF(QPointF(0, 0), size), winGround);
    // Rays fan out from both top corners, their angles bunched towards the
    // top edge so that they are densest there; each fades as it goes.
    constexpr int rays = 22;
    const qreal reach = std::hypot(size.width(), size.height());
    for (const qreal corner : {0.0, size.width()}) {
        const qreal direction = corner == 0.0 ? 1.0 : -1.0;
        QRadialGradient fade(QPointF(corner, 0), reach * 0.85);
        fade.setColorAt(0.0, QColor(255, 215, 0, 255));
        fade.setColorAt(0.5, QColor(255, 205, 0, 170));
        fade.setColorAt(1.0, QColor(250, 195, 0, 40));
        painter.setPen(QPen(QBrush(fade), 0.9));
        for (int ray = 1; ray <= rays; ++ray) {
            const qreal share = qreal(ray) / (rays + 1);
            const qreal angle = share * share * std::numbers::pi * 0.45;
            painter.drawLine(
                QPointF(corner, 0),
                QPointF(corner + direction * reach * std::cos(angle), reach * std::sin(angle)));
        }
    }
}

void paintCheer(QPainter& painter, QSizeF size) {
    painter.fillRect(QRectF(QPointF(0, 0), size), figureGround);
    paintFigure(painter, {true, QColor(0, 60, 230), mouthRed, true});
}

} // namespace drawing
