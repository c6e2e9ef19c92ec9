// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "circuits/encoder_layout.h"

class QPainter;

// The pictures of the encoding circuit's tiles, 30 x 100 each. Every tile
// carries its wires at the same heights (feedback bus and line on top, data
// path in the middle, input bus at the bottom), so neighbours join up.

// The rows of the three wires in tile coordinates.
inline constexpr int kTopWire = 10;
inline constexpr int kMiddleWire = 50;
inline constexpr int kBottomWire = 90;

// Draws the tile on a ground already filled, in logical pixels.
void paintEncoderTile(QPainter &painter, EncoderTile tile);

// What a tile means, as assistive technology reads it. A cell names its stage
// (stage j holds the coefficient of x^j) and the digit it holds.
QString encoderTileName(EncoderTile tile, int stage = -1);
