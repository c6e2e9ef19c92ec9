// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/circuit_painting.h"

#include <QPainter>
#include <QPainterPath>

namespace circuit {

namespace {

// A one-pixel slanted stroke smoothed on a one-to-one device turns grey along
// its whole length; there the crisp staircase reads better. On a denser screen
// the stroke is two or more device pixels wide and smoothing keeps it black.
bool smoothOn(const QPainter &painter)
{
    return painter.device() && painter.device()->devicePixelRatioF() > 1.0;
}

} // namespace

void horizontal(QPainter &painter, int y, int x0, int x1)
{
    if (x1 < x0)
        std::swap(x0, x1);
    painter.fillRect(QRectF(x0, y, x1 - x0 + 1, 1), kInk);
}

void vertical(QPainter &painter, int x, int y0, int y1)
{
    if (y1 < y0)
        std::swap(y0, y1);
    painter.fillRect(QRectF(x, y0, 1, y1 - y0 + 1), kInk);
}

void stroke(QPainter &painter, QPoint from, QPoint to)
{
    painter.save();
    const bool smooth = smoothOn(painter);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    QPen pen(kInk, 1.0);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    // A smoothed stroke runs through pixel centres; a crisp one is placed by
    // the pixels' top-left corners.
    const QPointF offset = smooth ? QPointF(0.5, 0.5) : QPointF();
    painter.drawLine(QPointF(from) + offset, QPointF(to) + offset);
    painter.restore();
}

void arrowHead(QPainter &painter, QPoint tip, QPoint wing1, QPoint wing2)
{
    stroke(painter, wing1, tip);
    stroke(painter, wing2, tip);
}

void circle(QPainter &painter, QPoint centre, int radius, qreal thickness)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kInk, thickness));
    painter.setBrush(Qt::NoBrush);
    const QPointF c = QPointF(centre) + QPointF(0.5, 0.5);
    // The stroke is centred on the radius, so its outer edge reaches the pixels
    // `radius` away from the centre.
    const qreal r = radius - thickness / 2.0 + 0.5;
    painter.drawEllipse(c, r, r);
    painter.restore();
}

void digitZero(QPainter &painter, QRect box)
{
    painter.save();
    const bool smooth = smoothOn(painter);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(Qt::NoBrush);
    // Through the centres of the box's edge pixels, so the oval stays inside it.
    const QRectF oval = smooth ? QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5)
                               : QRectF(box).adjusted(0, 0, -1, -1);
    painter.drawEllipse(oval);
    painter.restore();
}

void digitOne(QPainter &painter, QRect box)
{
    const int stem = box.center().x();
    vertical(painter, stem, box.top(), box.bottom());
    stroke(painter, QPoint(stem, box.top()), QPoint(stem - 2, box.top() + 2));
    horizontal(painter, box.bottom(), box.left(), box.right());
}

QPixmap render(QSize size, qreal devicePixelRatio, const std::function<void(QPainter &)> &draw)
{
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(kGround);
    QPainter painter(&picture);
    draw(painter);
    return picture;
}

TileSet::TileSet(Painter painter) : m_painter(std::move(painter)) { }

const QPixmap &TileSet::picture(int tile, qreal devicePixelRatio)
{
    if (devicePixelRatio != m_ratio) {
        m_pictures.clear();
        m_ratio = devicePixelRatio;
    }
    auto found = m_pictures.find(tile);
    if (found == m_pictures.end()) {
        found = m_pictures
                        .emplace(tile,
                                 render(kTilePictureSize, devicePixelRatio,
                                        [&](QPainter &painter) { m_painter(painter, tile); }))
                        .first;
    }
    return found->second;
}

} // namespace circuit
