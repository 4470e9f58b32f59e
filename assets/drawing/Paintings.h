// The painting of each picture in its own logical pixels; the caller scales.
#pragma once

#include <QPainter>
#include <QSizeF>

namespace drawing {

void paintTitleBanner(QPainter& painter, QSizeF size);
void paintSmallBanner(QPainter& painter, QSizeF size);
void paintRiseArrow(QPainter& painter, QSizeF size);
void paintFallArrow(QPainter& painter, QSizeF size);
void paintLossBackground(QPainter& painter, QSizeF size);
void paintWinBackground(QPainter& painter, QSizeF size);
void paintCheer(QPainter& painter, QSizeF size);

} // namespace drawing
