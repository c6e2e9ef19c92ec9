// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decoder/decoder_tiles.h"

#include <QCoreApplication>
#include <QPainter>

#include "widgets/circuit_painting.h"

namespace {

// Draws each tile of the decoding circuit and gives it its spoken name. The decoder window's paint
// callback reaches paintDecoderTile, which picks the strokes for the tile and leaves the two
// composite shapes, adder and cell, to the helpers here. Wires that go on into a neighbour run to
// x = 0 or x = 29, so a stroke cut short at either edge shows as a gap in the circuit.
constexpr int kBus = 10;
constexpr int kData = 70;

// `busFrom` is where the bus starts: 0 lets it pass through the tile, 15 leaves the left half
// empty so that it begins at the downward branch.
void adder(QPainter &painter, int busFrom)
{
    using namespace circuit;
    horizontal(painter, kBus, busFrom, 29);
    // Runs on to y = 80, the bottom of the circle (70 + 10), so with the data wire it forms the
    // cross inside.
    vertical(painter, 15, kBus + 1, 80);
    horizontal(painter, kData, 0, 29);
    circle(painter, QPoint(15, kData), 10, 2.0);
    arrowHead(painter, QPoint(15, 59), QPoint(11, 55), QPoint(19, 55));
    arrowHead(painter, QPoint(5, kData), QPoint(2, 66), QPoint(2, 74));
}

void cell(QPainter &painter, int digit)
{
    using namespace circuit;
    horizontal(painter, kBus, 0, 29);
    horizontal(painter, 60, 10, 20);
    horizontal(painter, 80, 10, 20);
    vertical(painter, 10, 60, 80);
    vertical(painter, 20, 60, 80);
    // The data wire is broken at the box, which spans x = 10 to 20, so that no line crosses the
    // digit.
    horizontal(painter, kData, 0, 9);
    horizontal(painter, kData, 21, 29);
    arrowHead(painter, QPoint(9, kData), QPoint(5, 65), QPoint(5, 75));
    const QRect digitBox(13, 63, 5, 15);
    if (digit == 0)
        digitZero(painter, digitBox);
    else
        digitOne(painter, digitBox);
}

} // namespace

void paintDecoderTile(QPainter &painter, DecoderTile tile)
{
    using namespace circuit;
    switch (tile) {
    case DecoderTile::Input:
        horizontal(painter, kData, 0, 29);
        break;
    case DecoderTile::Link:
        horizontal(painter, kBus, 0, 29);
        horizontal(painter, kData, 0, 29);
        break;
    case DecoderTile::Adder:
        adder(painter, 0);
        break;
    case DecoderTile::FirstAdder:
        // The bus comes from the right and turns down into the adder.
        adder(painter, 15);
        break;
    case DecoderTile::CellZero:
        cell(painter, 0);
        break;
    case DecoderTile::CellOne:
        cell(painter, 1);
        break;
    case DecoderTile::Output:
        // The data path rises to the bus, which carries the output to the
        // right and the feedback back to the left.
        horizontal(painter, kBus, 0, 29);
        arrowHead(painter, QPoint(29, kBus), QPoint(26, 7), QPoint(26, 13));
        vertical(painter, 15, kBus + 1, kData);
        arrowHead(painter, QPoint(15, kBus + 1), QPoint(11, 15), QPoint(19, 15));
        horizontal(painter, kData, 0, 15);
        break;
    }
}

// `stage` is read for the two cell tiles only; other tiles ignore it.
QString decoderTileName(DecoderTile tile, int stage)
{
    switch (tile) {
    case DecoderTile::Input:
        return QCoreApplication::translate("DecoderTiles", "вход");
    case DecoderTile::Link:
        return QCoreApplication::translate("DecoderTiles", "провод");
    case DecoderTile::Adder:
        return QCoreApplication::translate("DecoderTiles", "сумматор");
    case DecoderTile::FirstAdder:
        return QCoreApplication::translate("DecoderTiles", "первый сумматор");
    case DecoderTile::CellZero:
    case DecoderTile::CellOne:
        return QCoreApplication::translate("DecoderTiles", "ячейка %1: %2")
                .arg(stage)
                .arg(tile == DecoderTile::CellOne ? 1 : 0);
    case DecoderTile::Output:
        return QCoreApplication::translate("DecoderTiles", "выход");
    }
    return QString();
}
