// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPixmap>

namespace circuit {
class TileSet;
}

// An image place that shows one tile of a circuit. It remembers which tile it
// shows, so that a window (and a test) can ask without comparing pixels, and it
// carries a short accessible name saying what the tile means. The picture comes
// from the window's tile set when the place is painted, so a tile is drawn only
// once something shows it, and always for the pixel ratio of the screen the
// window is on.
class TileImage : public QLabel
{
    Q_OBJECT
public:
    TileImage(QWidget *parent, circuit::TileSet &tiles);

    void setTile(int tile, const QString &accessibleName);
    int tile() const { return m_tile; } // -1 while it shows nothing

    void clearTile();

    // What the place shows, drawn for its screen; null while it shows nothing.
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    circuit::TileSet &m_tiles;
    int m_tile = -1;
};
