#pragma once

#include <QLabel>
#include <QPixmap>

// An image place that shows one tile of a circuit. It remembers which tile it
// shows, so that a window (and a test) can ask without comparing pixels, and it
// carries a short accessible name saying what the tile means.
class TileImage : public QLabel {
    Q_OBJECT
public:
    explicit TileImage(QWidget* parent);

    void setTile(int tile, const QPixmap& picture, const QString& accessibleName);
    int tile() const { return m_tile; }  // -1 while it shows nothing

    void clearTile();

private:
    int m_tile = -1;
};
