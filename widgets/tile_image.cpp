#include "widgets/tile_image.h"

#include "widgets/accessibility.h"

TileImage::TileImage(QWidget* parent)
    : QLabel(parent)
{
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    useControlAccessibility();
}

void TileImage::setTile(int tile, const QPixmap& picture, const QString& accessibleName)
{
    m_tile = tile;
    setPixmap(picture);
    setAccessibleName(accessibleName);
}

void TileImage::clearTile()
{
    m_tile = -1;
    setPixmap(QPixmap());
    setAccessibleName(QString());
}
