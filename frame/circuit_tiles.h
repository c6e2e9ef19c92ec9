// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include <QPoint>
#include <QRect>
#include <QString>

#include "circuits/circuit_layout.h"

class QPainter;

// The pictures of both circuits' tiles, 30 x 100 each. Every tile of a circuit
// carries its wires at the same heights, so neighbours join up: the encoder's
// feedback bus and line on top, its data path in the middle and its input bus
// at the bottom; the decoder's feedback bus on top and its data path below.
struct CircuitDrawing
{
    struct Arrow
    {
        QPoint tip;
        QPoint wing1;
        QPoint wing2;
    };

    int data; // the row of the data path through the cells and adders
    std::span<const int> wires; // the rows of the other wires, the feedback bus first
    qreal adderThickness;
    int adderStemTop; // the feedback's line down into an adder, through its cross
    int adderStemBottom;
    Arrow intoAdder; // the data path's arrowhead at an adder's circle
    Arrow intoCell;
    int cellOutLeft; // where the data path leaves a cell's box
    QRect digitBox;
    Arrow output; // at the end of the feedback bus
    int outputFrom; // the row the output tile's line rises from
    bool outputRises; // an arrowhead where it meets the bus
    const char *outputName; // untranslated, in the context "CircuitTiles"
};

namespace circuit_parts {
inline constexpr int kEncoderWires[] = { 10, 90 };
inline constexpr int kDecoderWires[] = { 10 };
} // namespace circuit_parts

inline constexpr CircuitDrawing kEncoderDrawing{
    .data = 50,
    .wires = circuit_parts::kEncoderWires,
    .adderThickness = 1.5,
    .adderStemTop = 10,
    .adderStemBottom = 59,
    .intoAdder = { { 4, 50 }, { 0, 46 }, { 0, 54 } },
    .intoCell = { { 10, 50 }, { 5, 45 }, { 5, 55 } },
    .cellOutLeft = 20,
    .digitBox = QRect(13, 45, 5, 11),
    .output = { { 29, 10 }, { 26, 6 }, { 26, 15 } },
    .outputFrom = 90,
    .outputRises = false,
    .outputName = QT_TRANSLATE_NOOP("CircuitTiles", "выход в линию"),
};

inline constexpr CircuitDrawing kDecoderDrawing{
    .data = 70,
    .wires = circuit_parts::kDecoderWires,
    .adderThickness = 2.0,
    .adderStemTop = 11,
    .adderStemBottom = 80,
    .intoAdder = { { 5, 70 }, { 2, 66 }, { 2, 74 } },
    .intoCell = { { 9, 70 }, { 5, 65 }, { 5, 75 } },
    .cellOutLeft = 21,
    .digitBox = QRect(13, 63, 5, 15),
    .output = { { 29, 10 }, { 26, 7 }, { 26, 13 } },
    .outputFrom = 70,
    .outputRises = true,
    .outputName = QT_TRANSLATE_NOOP("CircuitTiles", "выход"),
};

// Draws the tile on a ground already filled, in logical pixels.
void paintCircuitTile(QPainter &painter, const CircuitDrawing &drawing, CircuitTile tile);

// The box around a cell's digit, which practice marks.
QRect cellBox(const CircuitDrawing &drawing);

// What a tile means, as assistive technology reads it. A cell names its stage
// (stage j holds the coefficient of x^j) and the digit it holds.
QString circuitTileName(const CircuitDrawing &drawing, CircuitTile tile, int stage = -1);
