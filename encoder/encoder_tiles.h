// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "circuits/encoder_layout.h"

class QPainter;

// The rows of the three wires in tile coordinates.
inline constexpr int kTopWire = 10;
inline constexpr int kMiddleWire = 50;
inline constexpr int kBottomWire = 90;

// Draws the tile on a ground already filled, in logical pixels.
void paintEncoderTile(QPainter &painter, EncoderTile tile);

// What a tile means, as assistive technology reads it. A cell names its stage
// (stage j holds the coefficient of x^j) and the digit it holds.
QString encoderTileName(EncoderTile tile, int stage = -1);
