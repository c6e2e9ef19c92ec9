// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

namespace circuit {
class TileSet;
}

// One circuit, painted: a row of numbered places, each showing a tile of the
// circuit's set or nothing. It lies over the band of its window where the
// circuit stands, lets the mouse through to what is under it, and paints only
// the places in use, so the controls around the circuit show as if it were not
// there. Places stand where the window puts them, in the window's coordinates.
//
// Assistive technology reads every place in use as a picture of its own, with a
// short name saying what the tile means ("ячейка 3: 1"); the place's own name
// (Image1, Image2, ...) is its debug description, so it can still be found.
class CircuitView : public QWidget
{
    Q_OBJECT
public:
    // Places 1 .. `places`, all empty.
    CircuitView(QWidget *parent, circuit::TileSet &tiles, int places);

    int placeCount() const { return static_cast<int>(m_places.size()); }

    // Place p (from 1) shows `tile` with its top left at `topLeft`, in the
    // coordinates of the view's parent.
    void setPlace(int p, int tile, QPoint topLeft, const QString &name);
    // Place p shows another tile where it stands.
    void setTile(int p, int tile, const QString &name);
    // Every place empty.
    void clear();

    // Place p is the register's cell of that number, as the protocol counts
    // them (-1: no cell). A pointer resting on it shows "ячейка 3": the
    // drawing itself numbers no cell.
    void setCellNumber(int p, int number);
    int cellNumber(int p) const;

    // What place p shows: the tile (-1 while it shows nothing), where, the name
    // assistive technology reads, and the picture drawn for the view's screen
    // (null while it shows nothing).
    int tile(int p) const;
    QRect placeRect(int p) const;
    QString tileName(int p) const;
    QPixmap picture(int p) const;

    // Practice marks the cells whose prediction was wrong and shows where the
    // keyboard stands. Both are drawn around `box`, the cell's box within its
    // tile: a mark as a red frame with a cross under the box, so that it is
    // not told by colour alone; the keyboard's place as a dotted frame while
    // the view has the focus.
    void setMarkBox(QRect box);
    void setMarked(int p, bool marked);
    bool marked(int p) const;
    void clearMarks();
    // The place the keyboard stands at; 0 for none.
    void setCursorPlace(int p);
    int cursorPlace() const { return m_cursorPlace; }
    // Whether Tab stops at the view, so that the keys can reach the cells.
    void setTakesFocus(bool takes);

    // "Image3" for place 3, and back; 0 for a name of no place.
    static QString placeName(int p);
    int placeNamed(const QString &name) const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // The view lets the mouse through, so the window under it is asked for
    // the tool tip; the view answers for its cells.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Place
    {
        int tile = -1;
        QRect rect;
        QString name;
        bool marked = false;
        int cell = -1;
    };

    void announceName(int p);
    void repaintPlace(const QRect &place);
    void paintMarks(QPainter &painter, const QRect &area);
    // A place's rectangle in the view's own coordinates.
    QRect inView(const QRect &place) const { return place.translated(-pos()); }

    circuit::TileSet &m_tiles;
    std::vector<Place> m_places; // place p at index p - 1
    QRect m_markBox;
    int m_cursorPlace = 0;
};
