#include "widgets/circuit_painting.h"

#include <QPainter>
#include <QPainterPath>

namespace circuit {

void horizontal(QPainter& painter, int y, int x0, int x1)
{
    if (x1 < x0)
        std::swap(x0, x1);
    painter.fillRect(QRectF(x0, y, x1 - x0 + 1, 1), kInk);
}

void vertical(QPainter& painter, int x, int y0, int y1)
{
    if (y1 < y0)
        std::swap(y0, y1);
    painter.fillRect(QRectF(x, y0, 1, y1 - y0 + 1), kInk);
}

void stroke(QPainter& painter, QPoint from, QPoint to)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(kInk, 1.0);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
    painter.restore();
}

void arrowHead(QPainter& painter, QPoint tip, QPoint wing1, QPoint wing2)
{
    stroke(painter, wing1, tip);
    stroke(painter, wing2, tip);
}

void circle(QPainter& painter, QPoint centre, int radius, qreal thickness)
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

void digitZero(QPainter& painter, QRect box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(box).adjusted(0.5, 0.5, 0.5, 0.5));
    painter.restore();
}

void digitOne(QPainter& painter, QRect box)
{
    const int stem = box.center().x();
    vertical(painter, stem, box.top(), box.bottom());
    stroke(painter, QPoint(stem, box.top()), QPoint(stem - 2, box.top() + 2));
    horizontal(painter, box.bottom(), box.left(), box.right());
}

QPixmap render(QSize size, qreal devicePixelRatio, const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(kGround);
    QPainter painter(&picture);
    draw(painter);
    return picture;
}

TileSet::TileSet(Painter painter)
    : m_painter(std::move(painter))
{
}

const QPixmap& TileSet::picture(int tile, qreal devicePixelRatio)
{
    if (devicePixelRatio != m_ratio) {
        m_pictures.clear();
        m_ratio = devicePixelRatio;
    }
    auto found = m_pictures.find(tile);
    if (found == m_pictures.end()) {
        found = m_pictures
                    .emplace(tile, render(kTileSize, devicePixelRatio,
                                          [&](QPainter& painter) { m_painter(painter, tile); }))
                    .first;
    }
    return found->second;
}

}  // namespace circuit
