// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPainter;

// The seven tiles of the decoding circuit, 30 x 100 each. Every tile carries
// the feedback bus at y = 10 and the data path at y = 70, so neighbours join up.
enum class DecoderTile {
    A, // Imagea: input wire
    B, // Imageb: link between two stages, coefficient 0
    C, // Imagec: modulo-2 adder, coefficient 1
    D, // Imaged: first adder (g0), where the bus ends
    G, // Imageg: cell holding 0
    H, // Imageh: cell holding 1
    I, // Imagei: output of the last cell
};

inline constexpr int kDecoderTileCount = 7;

// Draws the tile on a ground already filled, in logical pixels.
void paintDecoderTile(QPainter &painter, DecoderTile tile);

// What a tile means, as assistive technology reads it. A cell names its stage
// (counted from 0 at the input) and the digit it holds.
QString decoderTileName(DecoderTile tile, int stage = -1);
