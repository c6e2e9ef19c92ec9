// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encoder/encoder_tiles.h"

#include <QCoreApplication>
#include <QPainter>

#include "widgets/circuit_painting.h"

namespace {

using namespace circuit;

// Draws the tiles of the encoding circuit and names them for assistive technology. The tiles share
// three wire heights, top, middle and bottom, and a wire that goes on into a neighbour is drawn to
// x = 0 or x = 29 so that the two meet. paintEncoderTile chooses the strokes; the three switch
// tiles are one drawing, inputAdder, with different blades closed, and the two cell tiles differ
// only in their digit.
const QPoint kAdderCentre{ 15, kMiddleWire };
constexpr int kAdderRadius = 10;

void adder(QPainter &painter)
{
    // Only the circle and the upright bar are drawn here, so a caller has to draw the middle wire
    // across the circle itself or the cross stays incomplete.
    circle(painter, kAdderCentre, kAdderRadius, 1.5);
    // The cross inside; the middle wire draws its horizontal bar.
    vertical(painter, 15, kMiddleWire - kAdderRadius + 1, kMiddleWire + kAdderRadius - 1);
}

// The data path arriving from the left, its arrowhead touching the circle.
void intoAdderFromLeft(QPainter &painter)
{
    arrowHead(painter, QPoint(4, kMiddleWire), QPoint(0, kMiddleWire - 4), QPoint(0, kMiddleWire + 4));
}

// Tiles d, e and f: the input bus rises through the adder to the switch, whose
// blades lead to the feedback bus on the left and to the line on the right.
void inputAdder(QPainter &painter, bool feedbackClosed, bool lineClosed)
{
    horizontal(painter, kBottomWire, 0, 29);
    // Ends at x = 24, just inside the circle's right edge at 25: the sum leaves this adder
    // upwards, not to the right.
    horizontal(painter, kMiddleWire, 0, 15 + kAdderRadius - 1);
    adder(painter);
    intoAdderFromLeft(painter);
    // One line serves as the input's way up, the upright bar of the cross and the way on to the
    // switch.
    vertical(painter, 15, kTopWire + 1, kBottomWire);
    // The tip lies one pixel below the circle, so the input is seen to enter from underneath. In
    // the plain adder tile the arrow comes from above.
    arrowHead(painter, QPoint(15, kMiddleWire + kAdderRadius + 1),
              QPoint(11, kMiddleWire + kAdderRadius + 5), QPoint(19, kMiddleWire + kAdderRadius + 5));
    arrowHead(painter, QPoint(15, kTopWire + 1), QPoint(11, kTopWire + 5), QPoint(19, kTopWire + 5));

    // The piece from x = 9 to 20 is the fixed contact and is always drawn. A closed side extends
    // it to the tile's edge; an open side stops there and gets a slanted blade instead. With
    // feedback closed and the line open, the wire runs from 0 to 20 and the right blade rises from
    // (20, top wire) to (29, 0).
    horizontal(painter, kTopWire, feedbackClosed ? 0 : 9, lineClosed ? 29 : 20);
    if (!feedbackClosed)
        stroke(painter, QPoint(9, kTopWire), QPoint(0, 0));
    if (!lineClosed)
        stroke(painter, QPoint(20, kTopWire), QPoint(29, 0));
}

void cell(QPainter &painter, int digit)
{
    horizontal(painter, kTopWire, 0, 29);
    horizontal(painter, kBottomWire, 0, 29);
    // The box is given in plain numbers while the wires use the shared heights, so a change to
    // kMiddleWire needs the box, the arrowhead's back and the digit moved along with it.
    horizontal(painter, 40, 10, 20);
    horizontal(painter, 60, 10, 20);
    vertical(painter, 10, 40, 60);
    vertical(painter, 20, 40, 60);
    // The wire stops short of the box and the arrowhead's tip closes the gap at x = 10, its left
    // side.
    horizontal(painter, kMiddleWire, 0, 9);
    arrowHead(painter, QPoint(10, kMiddleWire), QPoint(5, 45), QPoint(5, 55));
    horizontal(painter, kMiddleWire, 20, 29);
    const QRect digitBox(13, 45, 5, 11);
    if (digit == 0)
        digitZero(painter, digitBox);
    else
        digitOne(painter, digitBox);
}

} // namespace

void paintEncoderTile(QPainter &painter, EncoderTile tile)
{
    switch (tile) {
    case EncoderTile::Start:
        // The top wire turns down at x = 10 into the middle one: the feedback enters the data path
        // here. Neither has a stub to the left, since nothing precedes them; only the input bus
        // comes in at x = 0.
        horizontal(painter, kTopWire, 10, 29);
        vertical(painter, 10, kTopWire, kMiddleWire);
        horizontal(painter, kMiddleWire, 10, 29);
        horizontal(painter, kBottomWire, 0, 29);
        break;
    case EncoderTile::Link:
        horizontal(painter, kTopWire, 0, 29);
        horizontal(painter, kMiddleWire, 0, 29);
        horizontal(painter, kBottomWire, 0, 29);
        break;
    case EncoderTile::Adder:
        horizontal(painter, kTopWire, 0, 29);
        horizontal(painter, kBottomWire, 0, 29);
        horizontal(painter, kMiddleWire, 0, 29);
        adder(painter);
        intoAdderFromLeft(painter);
        // The feedback drops from the top wire to the upper edge of the circle. The part inside is
        // already drawn by adder().
        vertical(painter, 15, kTopWire, kMiddleWire - kAdderRadius);
        arrowHead(painter, QPoint(15, kMiddleWire - kAdderRadius - 1),
                  QPoint(11, kMiddleWire - kAdderRadius - 5),
                  QPoint(19, kMiddleWire - kAdderRadius - 5));
        break;
    // The switch has three positions, and none of them closes both blades at once.
    case EncoderTile::SwitchOpen:
        inputAdder(painter, false, false);
        break;
    case EncoderTile::SwitchToFeedback:
        inputAdder(painter, true, false);
        break;
    case EncoderTile::SwitchToLine:
        inputAdder(painter, false, true);
        break;
    case EncoderTile::CellZero:
        cell(painter, 0);
        break;
    case EncoderTile::CellOne:
        cell(painter, 1);
        break;
    case EncoderTile::Output:
        // The bottom bus ends at x = 15 and climbs to the top wire, which leaves at the right edge
        // under the arrowhead. The middle wire has no part in this tile.
        horizontal(painter, kTopWire, 0, 29);
        arrowHead(painter, QPoint(29, kTopWire), QPoint(26, 6), QPoint(26, 15));
        vertical(painter, 15, kTopWire, kBottomWire);
        horizontal(painter, kBottomWire, 0, 15);
        break;
    }
}

QString encoderTileName(EncoderTile tile, int stage)
{
    switch (tile) {
    case EncoderTile::Start:
        return QCoreApplication::translate("EncoderTiles", "начало схемы");
    case EncoderTile::Link:
        return QCoreApplication::translate("EncoderTiles", "провод");
    case EncoderTile::Adder:
        return QCoreApplication::translate("EncoderTiles", "сумматор");
    case EncoderTile::SwitchOpen:
        return QCoreApplication::translate("EncoderTiles", "входной сумматор, ключ: разомкнут");
    case EncoderTile::SwitchToFeedback:
        return QCoreApplication::translate("EncoderTiles", "входной сумматор, ключ: обратная связь");
    case EncoderTile::SwitchToLine:
        return QCoreApplication::translate("EncoderTiles", "входной сумматор, ключ: линия");
    case EncoderTile::CellZero:
    case EncoderTile::CellOne:
        // The first arg() fills %1 with the stage and the second fills %2 with the digit, so
        // translations may reorder the two. Only cells use `stage`.
        return QCoreApplication::translate("EncoderTiles", "ячейка %1: %2")
                .arg(stage)
                .arg(tile == EncoderTile::CellOne ? 1 : 0);
    case EncoderTile::Output:
        return QCoreApplication::translate("EncoderTiles", "выход в линию");
    }
    // Reached only by a value outside the cases above; the name is then a null string.
    return QString();
}
