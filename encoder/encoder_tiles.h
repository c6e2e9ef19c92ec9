// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPainter;

// The nine tiles of the encoding circuit, 30 x 100 each. Every tile carries
// its wires at the same heights (feedback bus and line on top, data path in
// the middle, input bus at the bottom), so neighbours join up.
enum class EncoderTile {
    A, // Imagea: start of the circuit, the feedback turns into stage 0
    B, // Imageb: coefficient 0 between two stages
    C, // Imagec: coefficient 1, an adder fed from the feedback bus
    D, // Imaged: input adder, switch open
    E, // Imagee: input adder, switch to the feedback
    F, // Imagef: input adder, switch to the line
    G, // Imageg: cell holding 0
    H, // Imageh: cell holding 1
    I, // Imagei: end of the circuit, the line to the output box
};

inline constexpr int kEncoderTileCount = 9;

// The rows of the three wires in tile coordinates.
inline constexpr int kTopWire = 10;
inline constexpr int kMiddleWire = 50;
inline constexpr int kBottomWire = 90;

// Draws the tile on a ground already filled, in logical pixels.
void paintEncoderTile(QPainter &painter, EncoderTile tile);

// What a tile means, as assistive technology reads it. A cell names its stage
// (stage j holds the coefficient of x^j) and the digit it holds.
QString encoderTileName(EncoderTile tile, int stage = -1);
