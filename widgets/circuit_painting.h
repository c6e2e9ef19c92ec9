// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>

#include "circuits/circuit_geometry.h"

class QPainter;

// Drawing primitives shared by the encoder's and the decoder's circuit tiles.
// A tile is 30 x 100 logical pixels on a flat grey ground; its lines are one
// logical pixel wide. Straight lines are filled rectangles on the pixel grid,
// so they stay crisp at any device pixel ratio; circles are antialiased, and so
// are slanted strokes and the digit 0 above a device pixel ratio of 1.
namespace circuit {

// The layouts' plain measures as the toolkit's.
constexpr QPoint toQPoint(Point point)
{
    return QPoint(point.x, point.y);
}
constexpr QSize toQSize(Size size)
{
    return QSize(size.width, size.height);
}
inline constexpr QSize kTilePictureSize = toQSize(kTileSize);

inline const QColor kGround{ 179, 179, 179 };
inline const QColor kInk{ 3, 2, 2 };

// A horizontal line on row y covering the pixels x0..x1, both included.
void horizontal(QPainter &painter, int y, int x0, int x1);
// A vertical line in column x covering the pixels y0..y1, both included.
void vertical(QPainter &painter, int x, int y0, int y1);
// A straight stroke between two pixel centres.
void stroke(QPainter &painter, QPoint from, QPoint to);
// An arrowhead: two strokes from the wings to the tip.
void arrowHead(QPainter &painter, QPoint tip, QPoint wing1, QPoint wing2);
// A circle through the pixels at distance `radius` from the centre pixel.
void circle(QPainter &painter, QPoint centre, int radius, qreal thickness = 1.0);
// The digits the cells hold, drawn inside the box of pixels `box`.
void digitZero(QPainter &painter, QRect box);
void digitOne(QPainter &painter, QRect box);

// Renders a picture of the given logical size at the device pixel ratio, on the
// grey ground, with `draw` working in logical pixels.
QPixmap render(QSize size, qreal devicePixelRatio, const std::function<void(QPainter &)> &draw);

// The tiles of one circuit, drawn once per device pixel ratio and kept.
class TileSet
{
public:
    using Painter = std::function<void(QPainter &, int tile)>;

    explicit TileSet(Painter painter);

    const QPixmap &picture(int tile, qreal devicePixelRatio);

private:
    Painter m_painter;
    qreal m_ratio = 0.0;
    std::map<int, QPixmap> m_pictures;
};

} // namespace circuit
