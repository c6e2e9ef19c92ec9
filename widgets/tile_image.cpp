// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/tile_image.h"

#include <QPainter>

#include "widgets/accessibility.h"
#include "widgets/circuit_painting.h"

// Keeps only a tile number and fetches the picture from the tile set at each repaint. The set is
// held by reference and must outlive this widget.
TileImage::TileImage(QWidget *parent, circuit::TileSet &tiles) : QLabel(parent), m_tiles(tiles)
{
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    useControlAccessibility();
}

void TileImage::setTile(int tile, const QString &accessibleName)
{
    if (tile != m_tile) {
        m_tile = tile;
        update();
    }
    // Set even when the tile is unchanged, since the same tile may come with a different name.
    setAccessibleName(accessibleName);
}

void TileImage::clearTile()
{
    setTile(-1, QString());
}

QPixmap TileImage::picture() const
{
    return m_tile < 0 ? QPixmap() : m_tiles.picture(m_tile, devicePixelRatioF());
}

// QLabel's own painting is not called, so a text or pixmap set on the label would not appear.
void TileImage::paintEvent(QPaintEvent *)
{
    if (m_tile < 0)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_tiles.picture(m_tile, devicePixelRatioF()));
}
