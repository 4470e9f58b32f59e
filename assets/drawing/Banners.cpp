// The title banner and its small copy: the title over a yellow perspective
// grid on black, with a red price chart climbing behind it.
#include "Drawings.h"
#include "Paintings.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace drawing {

namespace {

const QString titleFamily = QStringLiteral("Comic Neue");
const QString title = QStringLiteral("Kurssiralli");

// How one banner differs from the other, in its own logical pixels.
struct BannerLook {
    qreal horizon;    // height of the grid's horizon, as a share of the height
    int gridRows;     // cross lines between the horizon and the bottom edge
    int gridColumns;  // lines fanning from the vanishing point, per side
    qreal chartWidth; // the chart line's core width
    qreal glowWidth;  // the widest glow around it
    QRectF titleBox;  // where the title's letters stand, as shares of the size
    qreal outlineWidth;
};

constexpr BannerLook largeLook{0.40, 9, 9, 3.2, 16.0, {0.025, 0.04, 0.95, 0.48}, 3.0};
constexpr BannerLook smallLook{0.45, 6, 9, 1.8, 7.0, {0.10, 0.12, 0.80, 0.68}, 1.8};

// The chart's corners, as shares of the banner's size: a rise with setbacks.
constexpr std::array<QPointF, 12> chartPoints{{
    {-0.02, 0.94},
    {0.08, 0.80},
    {0.15, 0.86},
    {0.26, 0.66},
    {0.34, 0.74},
    {0.45, 0.52},
    {0.52, 0.60},
    {0.63, 0.38},
    {0.70, 0.46},
    {0.80, 0.24},
    {0.87, 0.30},
    {1.02, 0.04},
}};

void paintGrid(QPainter& painter, QSizeF size, const BannerLook& look) {
    const qreal horizon = size.height() * look.horizon;
    const qreal centre = size.width() / 2;

    // A faint yellow haze along the horizon.
    QLinearGradient haze(0, horizon - size.height() * 0.25, 0, horizon + size.height() * 0.1);
    haze.setColorAt(0.0, QColor(0, 0, 0));
    haze.setColorAt(0.8, QColor(70, 50, 0));
    haze.setColorAt(1.0, QColor(0, 0, 0));
    painter.fillRect(QRectF(QPointF(0, 0), size), haze);

    painter.save();
    painter.setClipRect(QRectF(0, horizon, size.width(), size.height() - horizon));
    // Cross lines come closer together towards the horizon, fainter as they go.
    for (int row = 1; row <= look.gridRows; ++row) {
        const qreal depth = qreal(row) / look.gridRows;
        const qreal y = horizon + (size.height() - horizon) * depth * depth;
        painter.setPen(QPen(QColor(255, 210, 0, int(90 + 165 * depth)), 0.6 + 0.5 * depth));
        painter.drawLine(QPointF(0, y), QPointF(size.width(), y));
    }
    // Lines from the vanishing point to evenly spaced points below the bottom edge.
    const qreal spread = size.width() * 1.6 / look.gridColumns;
    for (int column = -look.gridColumns; column <= look.gridColumns; ++column) {
        QLinearGradient fade(0, horizon, 0, size.height());
        fade.setColorAt(0.0, QColor(255, 210, 0, 40));
        fade.setColorAt(1.0, QColor(255, 220, 40, 255));
        painter.setPen(QPen(QBrush(fade), 0.9));
        painter.drawLine(QPointF(centre, horizon),
                         QPointF(centre + column * spread, size.height() * 1.3));
    }
    painter.restore();
    painter.setPen(QPen(QColor(255, 225, 60), 1.0));
    painter.drawLine(QPointF(0, horizon), QPointF(size.width(), horizon));
}

void paintChart(QPainter& painter, QSizeF size, const BannerLook& look) {
    const auto place = [size](QPointF share) {
        return QPointF(share.x() * size.width(), share.y() * size.height());
    };
    QPainterPath chart(place(chartPoints.front()));
    for (const QPointF& share : chartPoints)
        chart.lineTo(place(share));
    // Glow: wide faint strokes under narrower brighter ones.
    constexpr int glowSteps = 5;
    for (int step = 0; step < glowSteps; ++step) {
        const qreal share = qreal(step) / glowSteps;
        const qreal width = look.glowWidth - (look.glowWidth - look.chartWidth) * share;
        painter.setPen(QPen(QColor(255, 30, 20, 28 + 20 * step), width, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(chart);
    }
    painter.setPen(
        QPen(QColor(235, 20, 20), look.chartWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chart);
    painter.setPen(QPen(QColor(255, 170, 150), look.chartWidth * 0.35, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(chart);
}

void paintTitle(QPainter& painter, QSizeF size, const BannerLook& look) {
    QPainterPath letters;
    letters.addText(0, 0, titleFont(100), title);
    const QRectF box(look.titleBox.x() * size.width(), look.titleBox.y() * size.height(),
                     look.titleBox.width() * size.width(), look.titleBox.height() * size.height());
    const QRectF bounds = letters.boundingRect();
    const qreal fit = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(fit, fit);
    place.translate(-bounds.center().x(), -bounds.center().y());
    letters = place.map(letters);

    const QRectF placed = letters.boundingRect();
    QLinearGradient gold(0, placed.top(), 0, placed.bottom());
    gold.setColorAt(0.0, QColor(255, 250, 150));
    gold.setColorAt(0.45, QColor(255, 230, 0));
    gold.setColorAt(1.0, QColor(245, 170, 0));

    painter.save();
    painter.translate(look.outlineWidth * 0.6, look.outlineWidth * 0.6);
    painter.strokePath(letters, QPen(QColor(0, 0, 0, 170), look.outlineWidth * 1.6, Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
    painter.strokePath(letters, QPen(QColor(60, 25, 0), look.outlineWidth, Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(letters, gold);
}

void paintBanner(QPainter& painter, QSizeF size, const BannerLook& look) {
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    paintGrid(painter, size, look);
    paintChart(painter, size, look);
    paintTitle(painter, size, look);
}

} // namespace

QFont titleFont(qreal pixelSize) {
    QFont font(titleFamily);
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setBold(true);
    return font;
}

bool titleFontResolves() {
    const QFontInfo resolved(titleFont(40));
    return resolved.family() == titleFamily && resolved.bold();
}

void paintTitleBanner(QPainter& painter, QSizeF size) {
    paintBanner(painter, size, largeLook);
}

void paintSmallBanner(QPainter& painter, QSizeF size) {
    paintBanner(painter, size, smallLook);
}

} // namespace drawing
